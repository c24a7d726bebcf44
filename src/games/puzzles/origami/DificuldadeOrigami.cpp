/*
 * Reads the palette, the shapes and the levels from one table and checks them against each other.
 * Each check reports on the table value that broke it, which points to the place in the data.
 */
#include "games/puzzles/origami/DificuldadeOrigami.h"

#include <algorithm>

#include "engine/Table.h"
#include "training/difficulty/Nivel.h"

namespace solvira {
namespace {

OrigamiLevel readLevel(const TableValue& row, const std::vector<OrigamiShape>& shapes) {
    // The braces fill the fields by position, so the order must match OrigamiLevel.
    const OrigamiLevel level{row["altura"], row["formas"], row["cores"], row["tempoLimite"], row["origamisColetar"]};
    // The shape with the fewest colours sets the limit: with shapes of 4 and 6 colours, a level
    // with cores 5 is refused.
    const auto hasColours = [&](const OrigamiShape& shape) { return level.cores <= std::ssize(shape.seguenciaColors); };
    if (level.altura < 1) row["altura"].fail("must be 1 or more");
    if (level.formas < 1 || level.formas > std::ssize(shapes)) row["formas"].fail("must be 1 to the number of shapes");
    if (level.cores < 1 || !std::ranges::all_of(shapes, hasColours))
        row["cores"].fail("must be 1 to the number of colours of every shape");
    if (level.tempoLimite < 1) row["tempoLimite"].fail("must be 1 or more");
    return level;
}

}  // namespace

OrigamiShape OrigamiShape::read(const TableValue& row) {
    // The colour indices are not checked here, since a shape does not know the palette; the
    // constructor does it.
    return {row["name"], row["seguenciaColors"].list<int>()};
}

OrigamiColor OrigamiColor::read(const TableValue& row) {
    return {row["name"], QColor(row["color"].as<QString>())};
}

DificuldadeOrigami::DificuldadeOrigami() {
    const TableValue file = TableValue::load("origami/levels.json");
    scoring = {file["baseScore"], file["baseMatch"], file["multDificuldade"],
               file["bonus5x"],   file["bonus7x"],   file["bonusTempo"]};
    addTempo = file["addTempo"];
    origamisColors = file["origamisColors"].list<OrigamiColor>();
    origamisSprites = file["origamisSprites"].list<OrigamiShape>();

    // Indices count from 0, so a palette of 6 colours takes 0 to 5.
    const auto inPalette = [this](int index) { return index >= 0 && index < std::ssize(origamisColors); };
    for (const OrigamiShape& shape : origamisSprites) {
        if (!std::ranges::all_of(shape.seguenciaColors, inPalette))
            file["origamisSprites"].fail(shape.name + " has a colour that is not in the palette");
    }
    // Needs origamisSprites filled, because each row is checked against the shapes.
    for (const TableValue& row : file["levels"].items()) levels.push_back(readLevel(row, origamisSprites));
    // Levels are looked up by index, and LoadTrainingData clamps to kLastLevel, so the number of
    // rows must match it exactly.
    if (std::ssize(levels) != kLastLevel) file["levels"].fail("must hold 36 rows");
}

}  // namespace solvira
