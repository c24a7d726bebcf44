#pragma once

#include "city/avatar/figure/Outfit.h"
#include "city/avatar/figure/Rig.h"
#include "city/avatar/figure/Strokes.h"

#include <QHash>
#include <QSet>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace solvira {

/// Paints placed layers in one outfit. The drawings are read once, and their layers kept as recorded strokes that are
/// tinted as they are painted, so that the figure is sharp at any size and angle.
class FigurePainter {
public:
    /// One layer of a drawing, and where its strokes reach.
    struct Layer {
        Strokes strokes;
        QRectF bounds;
    };
    /// One drawing, in its stand-in colours. A layer is recorded when it is first painted: a figure shows one view of
    /// the three that a drawing holds, and a framed one only part of that.
    struct Drawing {
        QByteArray svg;
        QSet<QString> names;
        QHash<QString, Layer> recorded;
    };

    FigurePainter();
    FigurePainter(FigurePainter&&) noexcept;
    FigurePainter& operator=(FigurePainter&&) noexcept;
    ~FigurePainter();

    /// Reads the outfit's drawings from `artFolder`; one that cannot be read is logged and left out.
    FigurePainter(const Outfit& outfit, const QString& artFolder);

    /// For each layer, paints what every drawing has under that name, preferring its version for the view. A layer
    /// that would fall wholly outside the painter's device is left out.
    void paint(QPainter& painter, const std::vector<PlacedLayer>& layers, FigureView view);

private:
    /// Shared with the other figures, which then need not record the same layers again.
    std::vector<std::shared_ptr<Drawing>> drawings_;
    std::vector<Strokes::Tint> tints_;
    /// Each drawing read for the layers that it was first asked for, and kept for those that a later pose or view
    /// brings into sight.
    std::vector<std::unique_ptr<QSvgRenderer>> renderers_;
};

}  // namespace solvira
