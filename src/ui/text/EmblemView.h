#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>

namespace solvira {

/// What `Emblem` shows: a square of `size` that holds a picture or, failing that, an icon. It makes only the one that
/// it shows, without a component of its own, since a screen holds dozens of emblems: a picture is an item, and an icon
/// it draws itself, from an image of the glyph that every emblem showing the same glyph alike shares.
class EmblemView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph NOTIFY glyphChanged)
    Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// Whether it has a picture or an icon to show.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit EmblemView(QQuickItem* parent = nullptr);

    QString glyph() const { return glyph_; }
    void setGlyph(const QString& glyph);
    QString picture() const { return picture_; }
    void setPicture(const QString& picture);
    int size() const { return size_; }
    void setSize(int size);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool active() const { return !glyph_.isEmpty() || !picture_.isEmpty(); }

    Q_SIGNAL void glyphChanged();
    Q_SIGNAL void pictureChanged();
    Q_SIGNAL void sizeChanged();
    Q_SIGNAL void colorChanged();
    Q_SIGNAL void activeChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    enum class Kind { None, Picture, Icon };

    /// Makes the content that the glyph and picture call for, or brings the one shown up to date.
    void refresh();
    void drop();

    QString glyph_;
    QString picture_;
    int size_;
    QColor color_;
    Kind kind_ = Kind::None;
    /// The picture shown; an icon is drawn by the item itself.
    QPointer<QQuickItem> content_;
    qint64 shownIcon_ = 0;
};

}  // namespace solvira
