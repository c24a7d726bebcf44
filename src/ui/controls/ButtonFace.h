#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>
#include <QVariantAnimation>

namespace solvira {

class ShadedFace;

/// A key with a darker lower lip, which sinks while it is pressed. Every button of the kit has one, so it is made of
/// two faces set up here rather than of QML bindings: a screen of buttons makes dozens at once.
class ButtonFace : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// The lip and the line around the face: by default a darker shade of `color`.
    Q_PROPERTY(QColor edgeColor READ edgeColor WRITE setEdgeColor NOTIFY edgeColorChanged)
    Q_PROPERTY(int edgeWidth READ edgeWidth WRITE setEdgeWidth NOTIFY edgeWidthChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    /// Pressed: the face sinks and darkens a little.
    Q_PROPERTY(bool down READ down WRITE setDown NOTIFY downChanged)
    /// Sunk as if pressed, without the pressed shade: how a disabled button lies flat.
    Q_PROPERTY(bool lowered READ lowered WRITE setLowered NOTIFY loweredChanged)
    /// How far the face has sunk; the button's content follows it.
    Q_PROPERTY(double sink READ sink NOTIFY sinkChanged)

public:
    explicit ButtonFace(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor edgeColor() const;
    void setEdgeColor(const QColor& color);
    int edgeWidth() const { return edgeWidth_; }
    void setEdgeWidth(int width);
    double radius() const { return radius_; }
    void setRadius(double radius);
    bool down() const { return down_; }
    void setDown(bool down);
    bool lowered() const { return lowered_; }
    void setLowered(bool lowered);
    double sink() const { return sink_; }

    Q_SIGNAL void colorChanged();
    Q_SIGNAL void edgeColorChanged();
    Q_SIGNAL void edgeWidthChanged();
    Q_SIGNAL void radiusChanged();
    Q_SIGNAL void downChanged();
    Q_SIGNAL void loweredChanged();
    Q_SIGNAL void sinkChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;

private:
    /// Sinks to where `down` and `lowered` say, gliding once the item is complete.
    void sinkToRest();
    void setSinkNow(double sink);
    void updateFaces();

    ShadedFace* lip_;
    ShadedFace* face_;
    QVariantAnimation glide_;
    QColor color_;
    QColor edgeColor_;
    bool edgeColorSet_ = false;
    int edgeWidth_ = 0;
    double radius_;
    bool down_ = false;
    bool lowered_ = false;
    double sink_ = 0;
};

}  // namespace solvira
