/*
 * Builds the lawn and its wall as child pictures and lays them out in pixels. A change of columns
 * or rows makes all pictures anew, while a change of cell only places the existing ones again. The
 * two passes share nothing but the order of pieces_, so remake and place must run through the same
 * loops.
 */
#include "games/puzzles/garden/GardenGround.h"

#include "engine/stage/Picture.h"

namespace solvira {

GardenGround::GardenGround(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &GardenGround::columnsChanged, this, &GardenGround::remake);
    connect(this, &GardenGround::rowsChanged, this, &GardenGround::remake);
    connect(this, &GardenGround::cellChanged, this, &GardenGround::place);
}

void GardenGround::remake() {
    qDeleteAll(pieces_);
    pieces_.clear();
    // Without a full grid there is nothing to draw, but the item still has to take its new size.
    if (columns <= 0 || rows <= 0) return place();

    const auto add = [this](const char* source) {
        auto* piece = new Picture(this);
        piece->source = QString::fromLatin1(source);
        pieces_.push_back(piece);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            add((column + row) % 2 ? "garden/art/lawn-dark" : "garden/art/lawn-light");
        }
    }
    // Two runs of wall for the columns, two for the rows, and four corners: a plot of 6 by 6 has
    // 36 + 12 + 12 + 4 = 64 pictures.
    for (int index = 0; index < 2 * columns; ++index) add("garden/art/wall-across");
    for (int index = 0; index < 2 * rows; ++index) add("garden/art/wall-along");
    for (int index = 0; index < 4; ++index) add("garden/art/wall-post");
    place();
}

void GardenGround::place() {
    const double size = cell;
    const double half = size / 2;
    const double width = columns * size;
    const double height = rows * size;
    setSize({width, height});
    if (pieces_.empty()) return;

    auto piece = pieces_.begin();
    const auto set = [&](double x, double y, double w, double h) {
        (*piece)->setPosition({x, y});
        (*piece)->setSize({w, h});
        ++piece;
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) set(column * size, row * size, size, size);
    }
    // The first half of the run is the top wall, the second the bottom one. With 6 columns, index
    // 7 is column 1 of the bottom wall.
    for (int index = 0; index < 2 * columns; ++index) {
        set(index % columns * size, index < columns ? -half : height, size, half);
    }
    for (int index = 0; index < 2 * rows; ++index) set(index < rows ? -half : width, index % rows * size, half, size);
    for (int index = 0; index < 4; ++index) set(index % 2 ? width : -half, index < 2 ? -half : height, half, half);
}

}  // namespace solvira
