#pragma once

#include <optional>

#include "social/tree/save/Person.h"

namespace solvira {

/// The whole family tree, the unit that is stored.
struct ArvorePeople {
    /// True until the first save.
    bool isNew = true;
    /// In order of creation.
    std::vector<Person> pessoas;
    /// Whom the layout centres on.
    int mainPessoaID = Person::kNobody;
    /// "yyyyMMddHHmmss", local time.
    QString timestamp;

    /// The member with that id, or null.
    Person* getPessoa(int id);
    const Person* getPessoa(int id) const;
    /// False for an empty tree and for one of the older format.
    bool hasPlayer() const;

    /// Nothing unless `json` is an object. Repeated ids and links that lead nowhere are dropped.
    static std::optional<ArvorePeople> fromJson(const QString& json);
    /// Indented JSON.
    QString toJson() const;

    bool operator==(const ArvorePeople&) const = default;
};

}  // namespace solvira
