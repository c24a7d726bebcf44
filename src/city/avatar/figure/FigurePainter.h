#pragma once

#include "city/avatar/figure/Outfit.h"
#include "city/avatar/figure/Rig.h"

#include <QHash>
#include <QPicture>

class QPainter;

namespace solvira {

/// Paints placed layers in one outfit. The drawings are read and tinted once, and kept as recorded strokes,
/// so that the figure is sharp at any size and angle.
class FigurePainter {
public:
    FigurePainter() = default;

    /// Reads the outfit's drawings from `artFolder`; one that cannot be read is logged and left out.
    FigurePainter(const Outfit& outfit, const QString& artFolder);

    /// For each layer, paints what every drawing has under that name, preferring its version for the view.
    void paint(QPainter& painter, const std::vector<PlacedLayer>& layers, FigureView view) const;

private:
    using Drawing = QHash<QString, QPicture>;

    std::vector<Drawing> drawings_;
};

}  // namespace solvira
