/*
 * Maps place names to jogoAtual and loads the presets, each row giving one place's character its
 * look.
 */
#include "city/avatar/look/VisualFixoChar.h"

#include "engine/Table.h"

#include <algorithm>

namespace solvira {

std::optional<jogoAtual> placeNamed(const QString& name) {
    // The names must stand in the order of jogoAtual, because the position is cast to it: "Jardim"
    // is at 2, which is jogoAtual::Jardim.
    const qsizetype index = QStringList{"Gatinhos", "Corrida", "Jardim", "Mercado", "Exercicios"}.indexOf(name);
    if (index < 0) return std::nullopt;
    return static_cast<jogoAtual>(index);
}

VisuaisChar VisuaisChar::read(const TableValue& row) {
    const std::optional<jogoAtual> place = placeNamed(row["jogo"]);
    if (!place) row["jogo"].fail("must name a place");
    // A row without numCabelo gets hair 1, not the 0 of a new player's look.
    return {.nome = row["nome"],
            .jogo = *place,
            .look = {.sexo = row["sexo"],
                     .corPele = toneNamed(row["corPele"]),
                     .numCabelo = row.valueOr("numCabelo", 1),
                     .numColor = row["numColor"],
                     .numCamisa = row["numCamisa"],
                     .numCalca = row["numCalca"],
                     .numFaceHair = row["numFaceHair"],
                     .numFaceHairCor = row["numFaceHairCor"],
                     .numOculos = row["numOculos"],
                     .numAcessCab = row["numAcessCab"]}};
}

VisualFixoChar::VisualFixoChar() : visual(TableValue::load("avatar/presets.json")["visual"].list<VisuaisChar>()) {}

const VisuaisChar* VisualFixoChar::presetFor(jogoAtual place) const {
    // Searching from the end lets a later row override an earlier one for the same place. The
    // pointer returned leads into visual, so it holds only while that list is unchanged.
    const auto found = std::ranges::find(visual.rbegin(), visual.rend(), place, &VisuaisChar::jogo);
    return found == visual.rend() ? nullptr : &*found;
}

}  // namespace solvira
