#pragma once

#include "city/avatar/figure/PlacedLayer.h"

namespace solvira {

enum class Expression { Calm, Happy, Sad, Serene, Blowing };

/// The head's joints. Positive is toward the viewer's right, and down.
struct HeadPose {
    double turn = 0;        ///< -1 to 1.
    double nod = 0;         ///< -1 to 1.
    double tilt = 0;        ///< Degrees.
    QPointF gaze{};         ///< -1 to 1 each way.
    double eyesClosed = 0;  ///< 0 to 1.
    Expression expression = Expression::Calm;
};

// In each of these, `skull` places the middle of the face.

/// The hair that hangs behind the neck and shoulders.
void addHairBehind(Layers& layers, const QTransform& skull, const HeadPose& head);
/// The head from the front, with all that is worn on it.
void addFace(Layers& layers, const QTransform& skull, const HeadPose& head);
void addBackOfHead(Layers& layers, const QTransform& skull);

}  // namespace solvira
