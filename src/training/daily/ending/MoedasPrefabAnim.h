#pragma once

#include <QPointF>

#include "engine/Component.h"

namespace solvira {

/// One coin of the shower (data/daily/coin-shower.json): it bounces out of the gift, then flies to the balance.
class MoedasPrefabAnim : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Measured from the gift, like `target`.
    STATE(QPointF, position)
    STATE(QPointF, target)
    STATE(double, size, 1)
    STATE(bool, flying)
    STATE(bool, arrived)

protected:
    void onStart() override;

private:
    Routine travel();
};

}  // namespace solvira
