#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>

namespace solvira {

/// The line around a face, as a rectangle's `border`: it shows once its colour or width is set.
class FaceBorder : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)

public:
    using QObject::QObject;

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    double width() const { return width_; }
    void setWidth(double width);
    /// The width drawn, in the face's units.
    double shown() const { return valid_ ? std::round(width_) : 0; }

    Q_SIGNAL void changed();

private:
    QColor color_ = Qt::black;
    double width_ = 1;
    bool valid_ = false;
};

/// A rounded face over a soft shadow that falls below it and a little to its sides. Both are drawn from small pictures
/// at the screen's pixels: four corners, edges and a middle stretched from them. Faces and shadows of one kind share
/// their picture, so a screen full of cards keeps a few kilobytes of them.
class ShadedFace : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(solvira::FaceBorder* border READ border CONSTANT)
    /// How far the shadow reaches below the face; half as far to each side. 0 casts none.
    Q_PROPERTY(double elevation READ elevation WRITE setElevation NOTIFY elevationChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)

public:
    explicit ShadedFace(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    double radius() const { return radius_; }
    void setRadius(double radius);
    FaceBorder* border() { return &border_; }
    double elevation() const { return elevation_; }
    void setElevation(double elevation);
    QColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& color);

    Q_SIGNAL void colorChanged();
    Q_SIGNAL void radiusChanged();
    Q_SIGNAL void elevationChanged();
    Q_SIGNAL void shadowColorChanged();

    /// The shadow's layers, each a rounded rectangle of the shadow's colour at an opacity, reaching `drop` times the
    /// elevation below the face and half as far to its sides, its corners as much rounder.
    struct Layer {
        double drop;
        double opacity;
    };
    static constexpr Layer layers[] = {{1.0, 0.6}, {0.65, 1.0}, {0.3, 1.0}};

    /// The bytes of the pictures kept for the next surfaces of their kind, in all windows, those shown included.
    static qsizetype keptPictureBytes();
    static constexpr qsizetype keptPictureBytesAtMost = 1 << 20;

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QColor color_ = Qt::white;
    double radius_ = 0;
    FaceBorder border_;
    double elevation_ = 0;
    QColor shadowColor_ = Qt::transparent;
};

}  // namespace solvira
