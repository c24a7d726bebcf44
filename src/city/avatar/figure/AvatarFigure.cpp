/*
 * Keeps the animation state of a figure and turns it into a frame for its canvas. A change of pose
 * restarts the phase and begins a short blend from the posture shown at that moment; advance moves
 * both on. Each redraw blends the stance, adds the joint properties, places the layers and hands
 * them to the canvas with the transform from art units to the item. Nothing is drawn before the
 * component is complete.
 */
#include "city/avatar/figure/AvatarFigure.h"

#include "city/avatar/figure/FigureCanvas.h"

#include <QMetaProperty>

#include <algorithm>
#include <cmath>

namespace solvira {
namespace {

constexpr double kBlendSeconds = 0.14;

/// Everything that any pose can reach, in art units. A whole figure paints this much, beyond its item.
constexpr QRectF kReach(-500, -1100, 1000, 1150);

/// The stretch of the figure's height that fills the item, in art units.
struct Span {
    double top;
    double bottom;
};

Span spanOf(AvatarFigure::Framing framing) {
    switch (framing) {
        case AvatarFigure::UpperBody: return {-960, -340};
        case AvatarFigure::Portrait: return {-925, -595};
        case AvatarFigure::Torso: return {-662, -310};
        case AvatarFigure::Legs: return {-420, 10};
        default: return {-920, 0};
    }
}

FigureView viewOf(AvatarFigure::Facing facing) {
    if (facing == AvatarFigure::Front) return FigureView::Front;
    return facing == AvatarFigure::Back ? FigureView::Back : FigureView::Side;
}

}  // namespace

AvatarFigure::AvatarFigure(QQuickItem* parent) : QQuickItem(parent), canvas_(new FigureCanvas(this)) {
    // Connected before redraw, since slots run in the order of connection: the redraw for a new
    // pose must find the new stance and phase.
    connect(this, &AvatarFigure::poseChanged, this, &AvatarFigure::restart);
    const QMetaObject& meta = staticMetaObject;
    const QMetaMethod redrawSlot = meta.method(meta.indexOfSlot("redraw()"));
    // Starting at the offset skips the properties of QQuickItem. Since hand cannot be written, it
    // is left out, and redraw does not trigger itself through handChanged.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        if (meta.property(i).isWritable()) connect(this, meta.property(i).notifySignal(), this, redrawSlot);
    }
}

void AvatarFigure::restart() {
    // Taken before the stance and phase change, because it is computed from them. In the middle of
    // a blend this is the mixed posture, so a quick second change does not jump.
    blendFrom_ = animatedPose();
    blendLeft_ = isComponentComplete() ? kBlendSeconds : 0;
    stance_ = static_cast<Stance>(*pose);
    phase_ = 0;
    Q_EMIT restarted();
}

bool AvatarFigure::isPlaying() const {
    const double cycle = cycleSeconds(stance_);
    // A throw ends at phase 1, while the other stances with a cycle go round. The cycle is also
    // tested here because advance divides by it.
    return cycle > 0 && speed > 0 && !(stance_ == Stance::Throw && phase_ >= 1);
}

bool AvatarFigure::isMoving() const {
    return isPlaying() || blendLeft_ > 0;
}

void AvatarFigure::advance(double seconds) {
    const double cycle = cycleSeconds(stance_);
    const bool playsOnce = stance_ == Stance::Throw;
    const bool playing = isPlaying();
    if (seconds <= 0 || (!playing && blendLeft_ <= 0)) return;

    blendLeft_ = std::max(0.0, blendLeft_ - seconds);
    if (playing) {
        // At speed 1, 0.09 seconds of a walk, whose cycle is 0.9, add 0.1; from 0.95 that wraps to
        // 0.05.
        phase_ += seconds * speed / cycle;
        phase_ = playsOnce ? std::min(phase_, 1.0) : std::fmod(phase_, 1.0);
    }
    redraw();
    // The remainder of fmod stays below 1, so only a throw gets here, and once, since it no longer
    // counts as playing on the next call. It comes last because a handler may change the pose.
    if (playing && phase_ >= 1) Q_EMIT poseFinished();
}

void AvatarFigure::componentComplete() {
    QQuickItem::componentComplete();
    // The first picture shows the pose itself, not a blend from a default posture.
    blendLeft_ = 0;
    redraw();
}

void AvatarFigure::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) redraw();
}

BodyPose AvatarFigure::animatedPose() const {
    // The share of the old posture falls from 1 to 0: with 0.07 of the 0.14 seconds left, the two
    // are mixed evenly.
    return blend(poseOf(stance_, phase_), blendFrom_, blendLeft_ / kBlendSeconds);
}

BodyPose AvatarFigure::jointedPose() const {
    BodyPose body = animatedPose();
    const auto raise = [](Limb& arm, double shoulder, double elbow) {
        arm.upper.outward += shoulder;
        // Bones are measured from hanging straight down, not from each other, so the forearm has
        // to follow the shoulder: 30 at the shoulder and 20 at the elbow turn it by 50.
        arm.lower.outward += shoulder + elbow;
    };
    raise(body.arms[0], leftArm, leftElbow);
    raise(body.arms[1], rightArm, rightElbow);
    body.shoulderLift[0] += leftShoulder;
    body.shoulderLift[1] += rightShoulder;
    body.shoulderForward += shouldersForward;
    body.sideBend += sideBend;
    body.breath += breath;
    return body;
}

HeadPose AvatarFigure::headPose() const {
    return {.turn = headTurn,
            .nod = headNod,
            .tilt = headTilt,
            .gaze = {gazeX, gazeY},
            .eyesClosed = eyesClosed,
            .expression = static_cast<Expression>(*mood)};
}

QTransform AvatarFigure::artToItem() const {
    const Span span = spanOf(framing);
    const double scale = height() / (span.bottom - span.top);
    // A full body spans 920 units, so an item 460 high gets scale 0.5: art y -920 lands at 0 and y
    // 0 at 460. Art x 0 is the middle of the item, and the negative scale mirrors the side view
    // about it.
    return QTransform::fromTranslate(width() / 2, -span.top * scale).scale(facing == Left ? -scale : scale, scale);
}

void AvatarFigure::redraw() {
    if (!isComponentComplete()) return;
    const FigureView view = viewOf(facing);
    const bool whole = framing == FullBody;
    const QTransform toItem = artToItem();
    PlacedFigure figure = placeFigure(jointedPose(), headPose(), view, outfit->male);
    canvas_->show({.outfit = outfit,
                   .layers = std::move(figure.layers),
                   .view = view,
                   .artToItem = toItem,
                   .area = whole ? toItem.mapRect(kReach) : boundingRect(),
                   .shadow = shadow && whole,
                   .round = round && !whole,
                   .still = !isMoving()});
    const QPointF hand = toItem.map(figure.hand);
    // The new position is stored before the signal, so handlers read the current hand.
    if (std::exchange(hand_, hand) != hand) Q_EMIT handChanged();
}

}  // namespace solvira
