#pragma once

#include <QPointF>
#include <QStringList>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/App.h"
#include "engine/Content.h"

namespace solvira {

/// A value inside a JSON file under data/. Reading it as the wrong type throws a ContentError that names file and
/// field.
///
///     struct Level {
///         int cells;
///         double seconds;
///         static Level read(const TableValue& row) { return {row["cells"], row["seconds"]}; }
///     };
///     struct Levels {
///         std::vector<Level> rows = TableValue::load("faces/levels.json")["levels"].list<Level>();
///     };
///     table<Levels>().rows[0]
class TableValue {
public:
    static TableValue load(const QString& relativePath);

    TableValue operator[](const char* key) const;
    TableValue field(const QString& key) const;
    bool has(const char* key) const;
    /// The keys of an object, in the file's order.
    QStringList keys() const;
    /// The fields of an object with their keys, in the file's order. Quicker than `field` for each of `keys`, which
    /// searches the object anew each time.
    std::vector<std::pair<QString, TableValue>> fields() const;
    /// The elements of an array.
    std::vector<TableValue> items() const;

    operator bool() const;
    operator int() const;
    operator double() const;
    operator QString() const;
    /// From `[x, y]`.
    operator QPointF() const;
    operator QStringList() const;
    /// Whatever the value holds, as maps, lists and scalars.
    QVariant toVariant() const;

    /// The value as one of the types above, or as a record with a `static T read(const TableValue&)`.
    template <class T>
    T as() const {
        if constexpr (requires { T::read(*this); }) {
            return T::read(*this);
        } else {
            return *this;
        }
    }

    template <class T>
    std::vector<T> list() const {
        std::vector<T> values;
        for (const TableValue& item : items()) values.push_back(item.as<T>());
        return values;
    }

    template <class T>
    T valueOr(const char* key, T fallback) const {
        return has(key) ? (*this)[key].as<T>() : fallback;
    }

    /// Refuses the value: `row["lanes"].fail("must be 1 to 5")`.
    [[noreturn]] void fail(const QString& problem) const;

private:
    using Node = std::shared_ptr<const nlohmann::ordered_json>;

    TableValue(Node node, QString place) : node_(std::move(node)), place_(std::move(place)) {}

    Node node_;
    QString place_;
};

/// The table of this type, loaded by its default constructor on first use.
template <class T>
const T& table() {
    return service<T>();
}

}  // namespace solvira
