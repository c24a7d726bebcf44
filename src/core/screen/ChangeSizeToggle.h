#pragma once

#include <QPointF>

#include "engine/Component.h"

namespace solvira {

/// Grows and moves a set of items, which add `growth` to their scale and `offset` to their position.
class ChangeSizeToggle : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(double, sizeDifference)
    STATE(QPointF, transformDifference)
    STATE(bool, isBigger, false)
    STATE(double, growth)
    STATE(QPointF, offset)

public:
    /// Growing twice grows once; every shrinking shrinks.
    Q_INVOKABLE void ChangeSize(bool bigger) {
        if (bigger && isBigger) return;
        const double direction = bigger ? 1 : -1;
        growth += direction * sizeDifference;
        offset += direction * *transformDifference;
        isBigger = bigger;
    }
};

}  // namespace solvira
