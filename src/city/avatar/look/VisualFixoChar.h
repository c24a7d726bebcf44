#pragma once

#include "city/avatar/look/Look.h"

#include <optional>
#include <vector>

namespace solvira {

class TableValue;

/// The places that have a character of their own.
enum class jogoAtual { Gatinhos, Corrida, Jardim, Mercado, Exercicios };

std::optional<jogoAtual> placeNamed(const QString& name);

/// The look of one place's character.
struct VisuaisChar {
    QString nome;
    jogoAtual jogo = jogoAtual::Exercicios;
    Look look;

    static VisuaisChar read(const TableValue& row);
};

/// The table data/avatar/presets.json.
struct VisualFixoChar {
    VisualFixoChar();

    std::vector<VisuaisChar> visual;

    /// The last preset for the place; null when it has none.
    const VisuaisChar* presetFor(jogoAtual place) const;
};

}  // namespace solvira
