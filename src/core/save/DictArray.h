#pragma once

#include "core/save/DataDictionary.h"

namespace solvira {

/// One dictionary entry in storable form. The type names are those that existing files hold.
struct DictArray {
    QString key;
    QString objType;
    QString value;

    /// The entry for a value; "no value" gives an entry without type and text.
    static DictArray of(const QString& key, const QVariant& value);
    /// The value revived from its text; an unknown type is logged and gives "no value".
    QVariant dictValue() const;

    static std::vector<DictArray> DictToArray(const DataDictionary& dict);
    /// A later entry replaces an earlier one with the same key.
    static DataDictionary ArrayToDict(const std::vector<DictArray>& array);
};

}  // namespace solvira
