// Draws SVG files side by side, as the game's renderer sees them, for judging art.

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kLargestCell = 800;
constexpr int kMargin = 8;
constexpr int kLabelHeight = 22;

// Returns false for a file that did not load, though its name is still drawn to show which cell
// failed.
bool drawCell(QPainter& painter, const QString& file, const QRect& cell) {
    QSvgRenderer svg(file);
    const QRectF room = cell.adjusted(kMargin, kMargin, -kMargin, -kLabelHeight);
    QRectF picture(QPointF(), QSizeF(svg.defaultSize()).scaled(room.size(), Qt::KeepAspectRatio));
    picture.moveCenter(room.center());
    svg.render(&painter, picture);
    painter.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, QFileInfo(file).completeBaseName());
    return svg.isValid();
}

}  // namespace

int main(int argc, char** argv) {
    // Has to precede the application object, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // Skips the program's name and the output path.
    const QStringList files = QGuiApplication::arguments().mid(2);
    if (files.isEmpty()) {
        std::fputs("usage: solvira-sheet OUT.png FILE.svg...\n", stderr);
        return 2;
    }

    const QSize first = QSvgRenderer(files.first()).defaultSize();
    // The first file alone sets the cell shape; others are fitted inside it with their proportions
    // kept.
    const double tallness = first.height() > 1.5 * first.width() ? 2 : 1;
    const int count = static_cast<int>(files.size());
    // Six tall files give ceil(sqrt(12)) = 4 columns, each 400 wide and 822 high with the label,
    // in 2 rows. The cap by count matters for one tall file, which would otherwise get 2 columns.
    const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * tallness))));
    const int width = std::min(kSheetWidth / columns, kLargestCell);
    const QSize cell(width, static_cast<int>(width * tallness) + kLabelHeight);

    // The row count is rounded up so that a partly filled last row has space.
    QImage sheet(cell.width() * columns, cell.height() * ((count + columns - 1) / columns), QImage::Format_RGB32);
    sheet.fill(QColor("#FFF8EC"));
    QPainter painter(&sheet);
    bool allValid = true;
    for (int i = 0; i < count; ++i) {
        const QPoint corner(i % columns * cell.width(), i / columns * cell.height());
        // The call stands on the right of &=, which does not short-circuit, so a bad file doesn't
        // stop later cells.
        allValid &= drawCell(painter, files[i], QRect(corner, cell));
    }
    // The sheet is saved even when a file was invalid; the exit code reports either failure.
    return sheet.save(QGuiApplication::arguments().at(1)) && allValid ? 0 : 1;
}
