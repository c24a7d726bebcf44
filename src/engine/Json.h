#pragma once

#include <QString>
#include <nlohmann/json.hpp>

namespace solvira {

/// JSON that keeps its keys in the order in which they were written.
using Json = nlohmann::ordered_json;

}  // namespace solvira

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(solvira::Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const solvira::Json& json, QString& text) {
        text = QString::fromStdString(json.get<std::string>());
    }
};
