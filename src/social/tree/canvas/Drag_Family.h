#pragma once

#include <QRectF>

#include "engine/Component.h"

namespace solvira {

/// Where the family lies in the view and how large it is drawn, and the dragging that moves it.
class Drag_Family : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Of the family's origin, from the middle of the view.
    STATE(QPointF, position)
    STATE(double, zoom, 1)
    /// New drags are blocked.
    STATE(bool, _dragOff)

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
};

}  // namespace solvira
