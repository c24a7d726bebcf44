#include "core/save/RecordJson.h"

#include "engine/Log.h"

namespace solvira {

namespace {
constexpr int kIndent = 4;
// No record nests this deep, and copying a hostile document that does could exhaust the stack.
constexpr int kDeepest = 64;

/// The path to the first value whose type differs, such as "/carteira/saldo".
std::optional<std::string> firstMistyped(const Json& stored, const Json& understood) {
    if (stored.is_null() || (stored.is_number() && understood.is_number())) return std::nullopt;
    if (stored.type() != understood.type()) return std::string();
    if (stored.is_array()) {
        for (size_t i = 0; i < std::min(stored.size(), understood.size()); ++i) {
            if (const auto rest = firstMistyped(stored[i], understood[i])) return '/' + std::to_string(i) + *rest;
        }
    } else if (stored.is_object()) {
        for (const auto& [key, value] : stored.items()) {
            if (!understood.contains(key)) continue;
            if (const auto rest = firstMistyped(value, understood[key])) return '/' + key + *rest;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> parseRecord(const QString& text) {
    const auto keepShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepest; };
    Json json = Json::parse(text.toStdString(), keepShallow, false);
    if (!json.is_object()) return std::nullopt;
    return json;
}

void logMistyped(const QString& subject, const Json& stored, const Json& understood) {
    if (const auto path = firstMistyped(stored, understood)) {
        logWarning(QString("%1 has values of the wrong type, which are ignored. The first is at %2")
                       .arg(subject, QString::fromStdString(*path)));
    }
}

QString indentedJson(const Json& json) {
    return QString::fromStdString(json.dump(kIndent, ' ', false, Json::error_handler_t::replace));
}

}  // namespace solvira
