#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace solvira {

class TableValue;

/// The kinds of resource. Saves index the stock by these numbers; `Energia` only keeps its place.
enum class AreaZenRecurso { Agua = 0, Madeira = 1, Pincel = 2, Semente = 3, Energia = 4, Moedas = 5, Milho = 6 };

/// "Agua", "Madeira", ...
QString resourceName(AreaZenRecurso recurso);
std::optional<AreaZenRecurso> resourceNamed(const QString& name);
/// The phrase keys of a kind's name (empty when it has none) and of how it is earned.
QString resourceNamePhrase(AreaZenRecurso recurso);
QString resourceDescriptionPhrase(AreaZenRecurso recurso);

/// One line of a cost.
struct Recurso {
    AreaZenRecurso recurso;
    int quantidade;
};

using Cost = std::vector<Recurso>;

/// From `{"Agua": 1, "Moedas": 10}`.
Cost readCost(const TableValue& value);

}  // namespace solvira
