#pragma once

#include <QRectF>

#include "engine/Component.h"

namespace solvira {

/// How the family is first shown: where its origin lies from the middle of the view, and how large.
struct FamilyView {
    QPointF position;
    double zoom = 1;
};

/// The view that fits the cards, whose centres lie in `centres`, into the free part of a view of size `view`: at
/// their own size when they fit, else smaller down to `leastZoom`; with the whole family centred when it fits at
/// that size, else with the player's card, at the origin, in the middle of the free part.
FamilyView fitFamily(QRectF centres, QSizeF card, QSizeF view, QRectF free, double leastZoom);

/// Where the family lies in the view and how large it is drawn, and the dragging that moves it.
class Drag_Family : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Of the family's origin, from the middle of the view.
    STATE(QPointF, position)
    STATE(double, zoom, 1)
    /// New drags are blocked.
    STATE(bool, _dragOff)
    /// The size of the view, and the part of it that no bar covers, for the first view of the family.
    STATE(QSizeF, viewSize)
    STATE(QRectF, freeArea)

public:
    /// A drag has gone far enough for the action panel to close.
    static inline StaticEvent<> dragF;

    Q_INVOKABLE void beginDrag(QPointF pointer);
    Q_INVOKABLE void dragTo(QPointF pointer);
    Q_INVOKABLE void dragoff() { drag_.reset(); }

    /// Keeps what is in the middle of the view there.
    void setZoom(double factor);
    /// The rectangle around the cards' centres. A drag stops before all of it has left the view.
    void setFamilyArea(QRectF area) { familyArea_ = area; }
    /// Shows the whole family in the free area, once, when the tree opens.
    void fitOnce(QSizeF card);

protected:
    void onEnable() override;

private:
    struct Drag {
        QPointF inicialPos;
        QPointF offset;
    };

    QPointF keptInView(QPointF wanted) const;

    std::optional<Drag> drag_;
    QRectF familyArea_;
    bool _pause = false;
    bool fitted_ = false;
};

}  // namespace solvira
