#include "core/save/RecordJson.h"

#include <limits>

#include "engine/Log.h"

namespace solvira {

namespace {
constexpr int kIndent = 4;
// No record nests this deep, and copying a hostile document that does could exhaust the stack.
constexpr int kDeepest = 64;

struct Found {
    std::string path;
    const Json& stored;
    const Json& understood;
};

/// The first value of `stored`, with its path such as "/carteira/saldo", for which `matches` holds.
template <class Matches>
std::optional<Found> findFirst(const Json& stored, const Json& understood, const Matches& matches) {
    if (matches(stored, understood)) return Found{std::string(), stored, understood};
    const auto below = [&](const std::string& step, const Json& value,
                           const Json& counterpart) -> std::optional<Found> {
        const std::optional<Found> found = findFirst(value, counterpart, matches);
        if (!found) return std::nullopt;
        return Found{'/' + step + found->path, found->stored, found->understood};
    };
    if (stored.is_array() && understood.is_array()) {
        for (size_t i = 0; i < std::min(stored.size(), understood.size()); ++i) {
            if (auto found = below(std::to_string(i), stored[i], understood[i])) return found;
        }
    } else if (stored.is_object() && understood.is_object()) {
        for (const auto& [key, value] : stored.items()) {
            const auto counterpart = understood.find(key);
            if (counterpart == understood.end()) continue;
            if (auto found = below(key, value, *counterpart)) return found;
        }
    }
    return std::nullopt;
}

bool isMistyped(const Json& stored, const Json& understood) {
    if (stored.is_null() || (stored.is_number() && understood.is_number())) return false;
    return stored.type() != understood.type();
}

/// A whole number field keeps the nearest limit of a value beyond its range.
bool isOutOfRange(const Json& stored, const Json& understood) {
    if (!stored.is_number() || !understood.is_number_integer()) return false;
    const double value = stored.get<double>();
    return value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max();
}

/// A list of fixed length keeps its first entries.
bool isCut(const Json& stored, const Json& understood) {
    return stored.is_array() && understood.is_array() && stored.size() > understood.size();
}

/// Where the value that opens at `start` closes; the end of the text when it does not.
size_t closingOf(const std::string& text, size_t start) {
    int depth = 0;
    bool inString = false;
    for (size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return i;
        }
    }
    return text.size();
}

/// The text with every list or object nested deeper than `kDeepest` replaced by null, in one pass. The parser's own
/// filter for that takes time that grows with the square of a list's length.
std::string withoutDeepValues(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\' && i + 1 < text.size()) {
                kept += c;
                kept += text[++i];
                continue;
            }
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if ((c == '[' || c == '{') && depth > kDeepest) {
            kept += "null";
            i = closingOf(text, i);
            continue;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
        kept += c;
    }
    return kept;
}

}  // namespace

std::optional<Json> parseRecord(const QString& text) {
    Json json = Json::parse(withoutDeepValues(text.toStdString()), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return json;
}

bool logMistyped(const QString& subject, const Json& stored, const Json& understood) {
    const auto pathOf = [](const Found& found) { return QString::fromStdString(found.path); };
    if (const auto found = findFirst(stored, understood, isOutOfRange)) {
        logWarning(QString("%1 has numbers beyond the range kept, which are read as the nearest limit. The first is "
                           "at %2")
                       .arg(subject, pathOf(*found)));
    }
    if (const auto found = findFirst(stored, understood, isCut)) {
        logWarning(QString("%1 is longer than kept: %2 holds %3 entries, of which the first %4 are kept")
                       .arg(subject, pathOf(*found))
                       .arg(found->stored.size())
                       .arg(found->understood.size()));
    }
    const auto found = findFirst(stored, understood, isMistyped);
    if (found) {
        logWarning(QString("%1 has values of the wrong type, which are ignored. The first is at %2")
                       .arg(subject, pathOf(*found)));
    }
    return found.has_value();
}

QString indentedJson(const Json& json) {
    return QString::fromStdString(json.dump(kIndent, ' ', false, Json::error_handler_t::replace));
}

}  // namespace solvira
