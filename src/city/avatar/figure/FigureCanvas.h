#pragma once

#include "city/avatar/figure/FigurePainter.h"

#include "engine/stage/ScreenPaintedItem.h"

namespace solvira {

/// One picture of a figure.
struct FigureFrame {
    Outfit outfit;
    Layers layers;
    FigureView view = FigureView::Front;
    QTransform artToItem;
    QRectF area;  ///< What is painted, in the coordinates of the figure's item.
    bool shadow = false;
    bool round = false;
    /// Not in the midst of a pose, so that a scene's first picture of it is mostly the same at every load.
    bool still = false;
};

/// The surface that an AvatarFigure paints on. It is an item of its own because raised arms reach beyond the figure's.
class FigureCanvas : public solvira::ScreenPaintedItem {
public:
    explicit FigureCanvas(QQuickItem* figure);

    void show(FigureFrame frame);
    void paint(QPainter* painter) override;

protected:
    void updatePolish() override;
    QString keptPictureKey() const override;

private:
    FigureFrame frame_;
    Outfit loadedOutfit_;
    /// The outfit's tints and the dates of its drawings' files.
    QString outfitIdentity_;
    FigurePainter figurePainter_;
    /// Whether the painter has yet to read the drawings of the loaded outfit.
    bool painterStale_ = false;
};

}  // namespace solvira
