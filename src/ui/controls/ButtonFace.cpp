/*
 * Builds a key from two rounded faces of equal size, the front one sliding down over a fixed lip
 * as the key sinks. Every change of look ends in updateFaces, which writes the current fields to
 * both faces. The pressed and lowered states also go through sinkToRest, which picks a depth and
 * has the animation feed setSinkNow step by step. Before the item is complete, that depth is set
 * at once.
 */
#include "ui/controls/ButtonFace.h"

#include <QQmlEngine>

#include "ui/ThemeValues.h"
#include "ui/containers/ShadedFace.h"

namespace solvira {

namespace {

/// How much darker a pressed face is, and the lip by default, as `Qt.darker` factors in percent.
constexpr int kPressedShade = 106;
constexpr int kEdgeShade = 150;
/// How high the face stands over its lip when pressed, and the shadow it casts when it stands up.
constexpr double kPressedClearance = 3;
constexpr double kRestingElevation = 8;

}  // namespace

ButtonFace::ButtonFace(QQuickItem* parent)
    : QQuickItem(parent),
      lip_(new ShadedFace(this)),
      face_(new ShadedFace(this)),
      color_(ThemeValues::card),
      radius_(ThemeValues::radius) {
    lip_->setShadowColor(ThemeValues::shadow);
    lip_->setY(ThemeValues::lip);
    glide_.setDuration(ThemeValues::quick / 2);
    connect(&glide_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setSinkNow(value.toDouble()); });
    connect(this, &QQuickItem::enabledChanged, this, &ButtonFace::updateFaces);
    updateFaces();
}

void ButtonFace::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    updateFaces();
    Q_EMIT colorChanged();
    // The edge is derived from the colour until one is set, so it changes along with it.
    if (!edgeColorSet_) Q_EMIT edgeColorChanged();
}

QColor ButtonFace::edgeColor() const {
    return edgeColorSet_ ? edgeColor_ : color_.darker(kEdgeShade);
}

void ButtonFace::setEdgeColor(const QColor& color) {
    const QColor before = edgeColor();
    // Even a colour equal to the derived shade is pinned here: nothing is redrawn or signalled,
    // but later changes of the colour leave the edge alone.
    edgeColorSet_ = true;
    edgeColor_ = color;
    if (color == before) return;
    updateFaces();
    Q_EMIT edgeColorChanged();
}

void ButtonFace::setEdgeWidth(int width) {
    if (width == edgeWidth_) return;
    edgeWidth_ = width;
    updateFaces();
    Q_EMIT edgeWidthChanged();
}

void ButtonFace::setRadius(double radius) {
    if (radius == radius_) return;
    radius_ = radius;
    updateFaces();
    Q_EMIT radiusChanged();
}

void ButtonFace::setDown(bool down) {
    if (down == down_) return;
    down_ = down;
    // The pressed shade depends on this flag alone, and a key already lowered does not sink
    // further, so the faces are updated here as well.
    updateFaces();
    sinkToRest();
    Q_EMIT downChanged();
}

void ButtonFace::setLowered(bool lowered) {
    if (lowered == lowered_) return;
    lowered_ = lowered;
    sinkToRest();
    Q_EMIT loweredChanged();
}

void ButtonFace::componentComplete() {
    QQuickItem::componentComplete();
    updateFaces();
}

void ButtonFace::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(geometry, oldGeometry);
    if (geometry.size() != oldGeometry.size()) updateFaces();
}

void ButtonFace::sinkToRest() {
    const double target = down_ || lowered_ ? ThemeValues::lip - kPressedClearance : 0;
    // As a change made while the item is being set up, the first sink lands at once.
    if (!isComponentComplete()) {
        glide_.stop();
        setSinkNow(target);
        return;
    }
    if (glide_.state() == QAbstractAnimation::Running && glide_.endValue().toDouble() == target) return;
    glide_.stop();
    if (target == sink_) return;
    // A glide cut short sets out again from the depth it had reached, so a quick release does not
    // jump.
    glide_.setStartValue(sink_);
    glide_.setEndValue(target);
    glide_.start();
}

void ButtonFace::setSinkNow(double sink) {
    if (sink == sink_) return;
    sink_ = sink;
    updateFaces();
    Q_EMIT sinkChanged();
}

void ButtonFace::updateFaces() {
    const double lip = ThemeValues::lip;
    // Both faces give up the lip's height, so the lip, placed that far down, ends at the item's
    // bottom.
    const double faceHeight = height() - lip;
    const QColor edge = edgeColor();

    lip_->setSize({width(), faceHeight});
    lip_->setRadius(radius_);
    lip_->setColor(edge);
    // The shadow shrinks by half the sink: 8 at rest, 6 at a sink of 4.
    lip_->setElevation(isEnabled() ? kRestingElevation - sink_ / 2 : 0);

    face_->setY(sink_);
    face_->setSize({width(), faceHeight});
    face_->setRadius(radius_);
    face_->setColor(down_ ? color_.darker(kPressedShade) : color_);
    face_->border()->setColor(edge);
    face_->border()->setWidth(edgeWidth_);
}

}  // namespace solvira
