/*
 * Turns the text of a level into a GardenLevel and holds the rules of movement. parse takes off
 * the solution line, reads the map cell by cell, then plays the solution through move, so a level
 * that comes out of it is known to be winnable. move changes nothing itself: it returns a new
 * placement, which the caller may keep or drop. The last two functions turn cells into world
 * positions and those into a drawing order.
 */
#include "games/puzzles/garden/GardenLevel.h"

#include <QRect>
#include <QStringList>
#include <algorithm>

#include "engine/Content.h"
#include "engine/Numbers.h"

namespace solvira {
namespace {

constexpr QLatin1String kSolutionLabel("Solution: ");

[[noreturn]] void refuseLevel(const QString& name, const QString& problem) {
    throw ContentError(name + ": " + problem);
}

QPoint stepOfLetter(QChar letter, const QString& name) {
    switch (letter.toLower().unicode()) {
        case 'l': return {-1, 0};
        case 'r': return {1, 0};
        case 'u': return {0, -1};
        case 'd': return {0, 1};
        default: refuseLevel(name, QString("'%1' is not a move").arg(letter));
    }
}

void readCells(GardenLevel& level, const QStringList& rows, const QString& name) {
    const QRect inside({0, 0}, level.size);
    int gardeners = 0;
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].size() != rows.front().size()) refuseLevel(name, "the rows differ in length");
        for (int column = 0; column < rows[row].size(); ++column) {
            const QChar symbol = rows[row][column];
            // The outer wall takes up the first row and column of the text, so the character at 1,
            // 1 is cell 0, 0 and the wall itself lies at -1 and at the size.
            const QPoint cell(column - 1, row - 1);
            const auto isOneOf = [symbol](QStringView symbols) { return symbols.contains(symbol); };
            if (!isOneOf(u"# .$*@+")) refuseLevel(name, QString("'%1' is not a cell").arg(symbol));
            if (!inside.contains(cell) && symbol != '#') refuseLevel(name, "the outer wall has a gap");

            if (inside.contains(cell) && symbol == '#') level.obstacles.append(cell);
            if (isOneOf(u".*+")) level.goals.append(cell);
            if (isOneOf(u"$*")) level.start.pots.append(cell);
            if (isOneOf(u"@+")) {
                level.start.gardener = cell;
                ++gardeners;
            }
        }
    }
    if (gardeners != 1) refuseLevel(name, "there must be one gardener");
}

}  // namespace

GardenLevel GardenLevel::parse(const QString& text, const QString& name) {
    QStringList rows = QString(text).remove('\r').split('\n', Qt::SkipEmptyParts);
    if (rows.size() < 2 || !rows.back().startsWith(kSolutionLabel))
        refuseLevel(name, "the map must be followed by its solution");

    GardenLevel level;
    const QString letters = rows.takeLast().mid(kSolutionLabel.size()).trimmed();
    for (const QChar letter : letters) level.solution.append(stepOfLetter(letter, name));
    // The two walls are not part of the garden: rows of 8 characters make it 6 cells wide.
    level.size = QSize(static_cast<int>(rows.front().size()) - 2, static_cast<int>(rows.size()) - 2);
    readCells(level, rows, name);
    // isSolved is also true of an empty list, so this refuses a map without pots as well as one
    // already won.
    if (level.isSolved(level.start)) refuseLevel(name, "there is no pot to move");

    GardenPlacement placement = level.start;
    for (const QPoint step : std::as_const(level.solution)) placement = level.move(placement, step).after;
    if (!level.isSolved(placement)) refuseLevel(name, "the solution does not plant every pot");
    return level;
}

bool GardenLevel::isWall(QPoint cell) const {
    // Everything outside the garden counts as wall, which spares move a check of the bounds.
    return !QRect({0, 0}, size).contains(cell) || obstacles.contains(cell);
}

bool GardenLevel::isSolved(const GardenPlacement& placement) const {
    return std::ranges::all_of(placement.pots, [this](QPoint pot) { return goals.contains(pot); });
}

GardenMove GardenLevel::move(const GardenPlacement& from, QPoint step) const {
    const QPoint next = from.gardener + step;
    if (isWall(next)) return {GardenMove::GardenerBlocked, from};

    const qsizetype pot = from.pots.indexOf(next);
    if (pot < 0) return {GardenMove::Walk, {next, from.pots}};

    const QPoint beyond = next + step;
    if (isWall(beyond) || from.pots.contains(beyond)) return {GardenMove::PotBlocked, from};
    GardenPlacement after{next, from.pots};
    // The pot keeps its place in the list. GridMove pairs the pots before and after a step by
    // index, so reordering them here would make them slide across each other.
    after.pots[pot] = beyond;
    return {GardenMove::Push, after};
}

QPointF GardenLevel::toWorld(QPointF cell) const {
    // Whole-number division puts the origin on a corner between cells, so centres always lie on
    // halves. In a garden of 6 by 6 the origin is 3, 3 and cell 0, 0 has its centre at -2.5, 2.5.
    const QPoint origin(size.width() / 2, (size.height() + 1) / 2);
    return {cell.x() + 0.5 - origin.x(), origin.y() - cell.y() - 0.5};
}

int SpriteOrderFlowers(QPointF world) {
    constexpr int kMiddleOrder = 200;
    constexpr int kOrdersPerRow = 10;
    constexpr double kNudge = 0.1;  // keeps the cells' centres away from the halves, where rounding turns
    // That centre at -2.5, 2.5 gives -2 + 200 - 26 = 172. The cell to its right gets 173 and the
    // one below it 182, so a row outweighs the column while a garden is at most 10 cells wide.
    return roundToInt(world.x() + kNudge) + kMiddleOrder - roundToInt((world.y() + kNudge) * kOrdersPerRow);
}

}  // namespace solvira
