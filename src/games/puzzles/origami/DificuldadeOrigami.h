#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace solvira {

class TableValue;

struct OrigamiLevel {
    /// Slots per column.
    int altura = 0;
    /// How many shapes the level draws, and how many colours each of them may take.
    int formas = 0;
    int cores = 0;
    int tempoLimite = 0;
    int origamisColetar = 0;
};

struct OrigamiScoring {
    double baseScore = 0;
    double baseMatch = 0;
    double multDificuldade = 0;
    double bonus5x = 0;
    double bonus7x = 0;
    /// Multiplies the seconds used, so it is 0 or negative.
    double bonusTempo = 0;
};

struct OrigamiShape {
    QString name;
    /// Indices of the palette; a level uses the first `cores` of them.
    std::vector<int> seguenciaColors;

    static OrigamiShape read(const TableValue& row);
};

struct OrigamiColor {
    QString name;
    QColor color;

    static OrigamiColor read(const TableValue& row);
};

/// data/origami/levels.json. Each shape has a picture in each of its colours: art/figures/<shape>-<colour>.svg.
struct DificuldadeOrigami {
    DificuldadeOrigami();

    OrigamiScoring scoring;
    /// Seconds that the power-up adds.
    double addTempo = 0;
    std::vector<OrigamiColor> origamisColors;
    std::vector<OrigamiShape> origamisSprites;
    std::vector<OrigamiLevel> levels;
};

}  // namespace solvira
