#pragma once

#include "city/avatar/figure/BodyPose.h"
#include "city/avatar/figure/HeadRig.h"

namespace solvira {

/// The side the figure is seen from. The side view faces right.
enum class FigureView { Front, Side, Back };

/// A posed figure in art units, with the origin on the ground between the feet.
struct PlacedFigure {
    Layers layers;  ///< Back to front.
    QPointF hand;   ///< The palm of the hand that throws and waves.
};

/// Places every layer of the figure. A man has broader shoulders.
PlacedFigure placeFigure(const BodyPose& body, const HeadPose& head, FigureView view, bool male);

}  // namespace solvira
