#pragma once

#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

#include "core/save/DictArray.h"
#include "core/save/StoredText.h"
#include "engine/Json.h"
#include "engine/Numbers.h"

// Plain records to JSON and back. A record lists its stored fields once, for both directions, in the namespace solvira:
//
//     void storedFields(MoedasData& record, auto field) {
//         field("saldo", record.saldo);
//     }
//
// Reading is forgiving: a missing or mistyped key keeps the field's default, and an unknown key is ignored.

namespace solvira {

void storedFields(DictArray& entry, auto field) {
    field("key", entry.key);
    field("objType", entry.objType);
    field("value", entry.value);
}

/// The JSON object in `text`; nothing when it holds anything else.
std::optional<Json> parseRecord(const QString& text);
/// Logs the first value of `stored` whose type is not the one it has in `understood`, the record as it was read, and
/// the first number that a whole number field could not hold. Returns whether a value had the wrong type.
bool logMistyped(const QString& subject, const Json& stored, const Json& understood);
/// Indented JSON, which begins with "{" and a line break.
QString indentedJson(const Json& json);

template <class T>
Json writeRecord(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        // Through its text, or 0.1f would be written as 0.10000000149.
        return std::isfinite(value) ? invariantReal(value).toDouble() : 0.0;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (std::is_same_v<T, DataDictionary>) {
        return writeRecord(DictArray::DictToArray(value));
    } else if constexpr (std::ranges::range<T>) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(writeRecord(element));
        return list;
    } else {
        Json object = Json::object();
        // The field list is shared with reading, hence not const; this visitor changes nothing.
        storedFields(const_cast<T&>(value),
                     [&](const char* key, const auto& field) { object[key] = writeRecord(field); });
        return object;
    }
}

template <class T>
void readRecord(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (json.is_number()) value = truncateToInt(json.get<double>());
    } else if constexpr (std::is_same_v<T, float>) {
        if (json.is_number()) value = json.get<float>();
    } else if constexpr (std::is_same_v<T, QString>) {
        if (json.is_string()) value = json.get<QString>();
    } else if constexpr (std::is_same_v<T, DataDictionary>) {
        std::vector<DictArray> entries;
        readRecord(json, entries);
        value = DictArray::ArrayToDict(entries);
    } else if constexpr (std::ranges::range<T>) {
        if (!json.is_array()) return;
        // A list of fixed length keeps it: a shorter stored one leaves default entries.
        if constexpr (requires { value.resize(0); }) value.resize(json.size());
        for (size_t i = 0; i < std::min(json.size(), value.size()); ++i) readRecord(json[i], value[i]);
    } else {
        storedFields(value, [&](const char* key, auto& field) {
            if (const auto found = json.find(key); found != json.end()) readRecord(*found, field);
        });
    }
}

}  // namespace solvira
