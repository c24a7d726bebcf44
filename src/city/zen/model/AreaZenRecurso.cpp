/*
 * Ties the resource kinds to their names and phrase keys through one table, and reads costs from
 * the catalogue by name. kindOf() goes from kind to row, resourceNamed() from name back to kind.
 */
#include "city/zen/model/AreaZenRecurso.h"

#include <array>

#include "engine/Table.h"

namespace solvira {

namespace {

struct Kind {
    const char* name;
    const char* namePhrase;
    const char* descriptionPhrase;
};

// A row's position is the kind's number, so the order must match the enum: Moedas, number 5, is
// the sixth row.
constexpr std::array<Kind, 7> kKinds{{
    {"Agua", "AreaZen/Recursos/Agua", "AreaZen/Recursos/Desc1"},
    {"Madeira", "AreaZen/Recursos/Madeira", "AreaZen/Recursos/Desc1"},
    {"Pincel", "AreaZen/Recursos/Pincel", "AreaZen/Recursos/Desc1"},
    {"Semente", "AreaZen/Recursos/Semente", "AreaZen/Recursos/Desc1"},
    {"Energia", "", "AreaZen/Recursos/Desc1"},
    {"Moedas", "AreaZen/Recursos/Moeda", "AreaZen/Recursos/Desc2"},
    {"Milho", "AreaZen/Recursos/Milho", "AreaZen/Recursos/Desc4"},
}};

const Kind& kindOf(AreaZenRecurso recurso) {
    return kKinds[static_cast<size_t>(recurso)];
}

}  // namespace

QString resourceName(AreaZenRecurso recurso) {
    return kindOf(recurso).name;
}

std::optional<AreaZenRecurso> resourceNamed(const QString& name) {
    for (size_t kind = 0; kind < kKinds.size(); ++kind) {
        // The comparison is exact, case included: "agua" finds nothing.
        if (name == kKinds[kind].name) return static_cast<AreaZenRecurso>(kind);
    }
    return std::nullopt;
}

QString resourceNamePhrase(AreaZenRecurso recurso) {
    return kindOf(recurso).namePhrase;
}

QString resourceDescriptionPhrase(AreaZenRecurso recurso) {
    return kindOf(recurso).descriptionPhrase;
}

Cost readCost(const TableValue& value) {
    Cost cost;
    for (const QString& name : value.keys()) {
        const std::optional<AreaZenRecurso> kind = resourceNamed(name);
        if (!kind) value.field(name).fail("is not a resource");
        // kind is dereferenced here, so fail() above must not return for an unknown name.
        cost.push_back({*kind, value.field(name)});
    }
    return cost;
}

}  // namespace solvira
