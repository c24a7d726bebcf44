/*
 * Reads JSON content into values that know where they stand in their file, so that a wrong or
 * missing field is reported by file and path. `load` parses the text once; `field`, `fields` and
 * `items` step down into it, each extending the path, and the conversions check the JSON type
 * before they read.
 */
#include "engine/Table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

#include "engine/Json.h"

namespace solvira {

TableValue TableValue::load(const QString& relativePath) {
    const QByteArray text = readContent(relativePath);
    try {
        return {std::make_shared<const Json>(Json::parse(text.begin(), text.end())), relativePath + ":"};
    } catch (const Json::exception& error) {
        throw ContentError(relativePath + ": " + error.what());
    }
}

TableValue TableValue::operator[](const char* key) const {
    return field(QString::fromUtf8(key));
}

// The path grows as the value is narrowed: "faces/levels.json:" becomes "faces/levels.json:
// levels", then "faces/levels.json: levels[0]" through `items`, then "faces/levels.json:
// levels[0].cells". A value that is not an object finds no key either, so it also ends in "is
// missing".
TableValue TableValue::field(const QString& key) const {
    const auto found = node_->find(key.toStdString());
    const QString place = place_ + (place_.endsWith(':') ? ' ' : '.') + key;
    if (found == node_->end()) throw ContentError(place + " is missing");
    // The new pointer shares ownership of the whole parsed document while pointing at one node in
    // it, so a value stays valid after the one it came from is gone.
    return {Node(node_, &*found), place};
}

// False, not an error, when this value is no object; `valueOr` then gives its fallback.
bool TableValue::has(const char* key) const {
    return node_->contains(key);
}

QStringList TableValue::keys() const {
    if (!node_->is_object()) fail("must be an object");
    QStringList keys;
    for (const auto& entry : node_->items()) keys << QString::fromStdString(entry.key());
    return keys;
}

std::vector<std::pair<QString, TableValue>> TableValue::fields() const {
    if (!node_->is_object()) fail("must be an object");
    std::vector<std::pair<QString, TableValue>> fields;
    fields.reserve(node_->size());
    const QString separator = place_.endsWith(':') ? " " : ".";
    for (const auto& entry : node_->items()) {
        const QString key = QString::fromStdString(entry.key());
        fields.emplace_back(key, TableValue(Node(node_, &entry.value()), place_ + separator + key));
    }
    return fields;
}

std::vector<TableValue> TableValue::items() const {
    if (!node_->is_array()) fail("must be a list");
    std::vector<TableValue> items;
    for (const Json& item : *node_) items.push_back({Node(node_, &item), place_ + QString("[%1]").arg(items.size())});
    return items;
}

TableValue::operator bool() const {
    if (!node_->is_boolean()) fail("must be true or false");
    return node_->get<bool>();
}

// A number written as 3.0 is refused here, as JSON parsing makes it a real; the conversion to
// double takes both 3 and 3.0.
TableValue::operator int() const {
    if (!node_->is_number_integer()) fail("must be a whole number");
    return node_->get<int>();
}

TableValue::operator double() const {
    if (!node_->is_number()) fail("must be a number");
    return node_->get<double>();
}

TableValue::operator QString() const {
    if (!node_->is_string()) fail("must be a text");
    return node_->get<QString>();
}

// `list` has already refused anything but an array of numbers, so just the count is left to check.
TableValue::operator QPointF() const {
    const std::vector<double> numbers = list<double>();
    if (numbers.size() != 2) fail("must be [x, y]");
    return {numbers[0], numbers[1]};
}

TableValue::operator QStringList() const {
    const std::vector<QString> texts = list<QString>();
    return {texts.begin(), texts.end()};
}

QVariant TableValue::toVariant() const {
    // Qt parses only arrays and objects, so the value travels inside an array.
    return QJsonDocument::fromJson(QByteArray::fromStdString('[' + node_->dump() + ']')).array().first().toVariant();
}

void TableValue::fail(const QString& problem) const {
    throw ContentError(place_ + ' ' + problem);
}

}  // namespace solvira
