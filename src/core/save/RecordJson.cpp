#include "core/save/RecordJson.h"

namespace solvira {

namespace {
constexpr int kIndent = 4;
// No record nests this deep, and copying a hostile document that does could exhaust the stack.
constexpr int kDeepest = 64;
}  // namespace

std::optional<Json> parseRecord(const QString& text) {
    const auto keepShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepest; };
    Json json = Json::parse(text.toStdString(), keepShallow, false);
    if (!json.is_object()) return std::nullopt;
    return json;
}

QString indentedJson(const Json& json) {
    return QString::fromStdString(json.dump(kIndent, ' ', false, Json::error_handler_t::replace));
}

}  // namespace solvira
