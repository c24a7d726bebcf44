/*
 * Turns a dictionary into a list of key, type and text, and back again. The type name that is
 * chosen on the way out decides how the text is read on the way in, so both directions must know
 * the same names.
 */
#include "core/save/DictArray.h"

#include "core/save/StoredText.h"
#include "engine/Log.h"

namespace solvira {

namespace {
constexpr const char* kText = "System.String";
constexpr const char* kWhole = "System.Int32";
constexpr const char* kUnsigned = "System.UInt32";
constexpr const char* kReal = "System.Single";
constexpr const char* kDouble = "System.Double";
constexpr const char* kBoolean = "System.Boolean";
}  // namespace

DictArray DictArray::of(const QString& key, const QVariant& value) {
    switch (value.typeId()) {
        // On the way back the empty type matches none of the names, so dictValue logs it and
        // returns no value again.
        case QMetaType::UnknownType: return {key, {}, {}};
        case QMetaType::Bool: return {key, kBoolean, value.toBool() ? "True" : "False"};
        case QMetaType::Int:
        case QMetaType::LongLong: return {key, kWhole, value.toString()};
        case QMetaType::UInt: return {key, kUnsigned, value.toString()};
        case QMetaType::Float: return {key, kReal, storedReal(value.toFloat())};
        // Narrowed to float precision before it is stored; only the type name tells it from a
        // real.
        case QMetaType::Double: return {key, kDouble, storedReal(value.toFloat())};
        default: return {key, kText, value.toString()};
    }
}

QVariant DictArray::dictValue() const {
    // The name need only be contained, so a longer type text that includes it matches as well.
    if (objType.contains(kText)) return value;
    if (objType.contains(kWhole) || objType.contains(kUnsigned)) return value.toInt();
    // A text that cannot be parsed gives 0 rather than no value.
    if (objType.contains(kReal) || objType.contains(kDouble)) return parseStoredReal(value).value_or(0.0F);
    // Only the exact text "True" gives true; "true" gives false.
    if (objType.contains(kBoolean)) return value == "True";
    logError("Type " + objType + " not found in our system.");
    return {};
}

std::vector<DictArray> DictArray::DictToArray(const DataDictionary& dict) {
    std::vector<DictArray> array;
    for (const auto& [key, value] : dict) array.push_back(of(key, value));
    return array;
}

DataDictionary DictArray::ArrayToDict(const std::vector<DictArray>& array) {
    DataDictionary dict;
    for (const DictArray& entry : array) dict[entry.key] = entry.dictValue();
    return dict;
}

}  // namespace solvira
