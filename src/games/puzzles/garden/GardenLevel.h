#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

namespace solvira {

/// Where everything that moves stands. Cells count from the top left corner inside the garden's outer wall.
struct GardenPlacement {
    QPoint gardener;
    QList<QPoint> pots;

    bool operator==(const GardenPlacement&) const = default;
};

/// What comes of trying one step.
struct GardenMove {
    enum Kind { Walk, Push, GardenerBlocked, PotBlocked };

    Kind kind = Walk;
    GardenPlacement after;

    bool isBlocked() const { return kind == GardenerBlocked || kind == PotBlocked; }
    bool meetsPot() const { return kind == Push || kind == PotBlocked; }
};

/// One level, and the rules of moving in it.
struct GardenLevel {
    QSize size;
    QList<QPoint> obstacles;
    QList<QPoint> goals;
    GardenPlacement start;
    /// The steps of a shortest solution.
    QList<QPoint> solution;

    /// Reads sokoban notation inside a rectangle of walls, then "Solution: " and moves as the letters LURD. Throws a
    /// ContentError that begins with `name` unless the moves win the level.
    static GardenLevel parse(const QString& text, const QString& name);

    bool isWall(QPoint cell) const;
    bool isSolved(const GardenPlacement& placement) const;
    /// The gardener pushes one pot at a time, and never pulls.
    GardenMove move(const GardenPlacement& from, QPoint step) const;
    /// A position among the cells in world units: the origin is near the middle and y grows upward.
    QPointF toWorld(QPointF cell) const;
};

/// The drawing order of what stands at a world position: lower in front of higher, and right in front of left.
int SpriteOrderFlowers(QPointF world);

}  // namespace solvira
