#pragma once

#include <QString>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace solvira {

/// Texts, whole numbers, reals and booleans by key, in the order they were added: `{{"score", 12}, {"training",
/// true}}`.
class DataDictionary {
public:
    using Entry = std::pair<QString, QVariant>;

    DataDictionary() = default;
    DataDictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The value under `key`, added as "no value" when missing.
    QVariant& operator[](const QString& key) {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found != entries_.end() ? found->second : entries_.emplace_back(key, QVariant()).second;
    }

    /// The value under `key`, or null.
    const QVariant* find(const QString& key) const {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found != entries_.end() ? &found->second : nullptr;
    }

    int size() const { return static_cast<int>(entries_.size()); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace solvira
