#pragma once

#include <QList>

#include "city/house/HouseItem.h"

namespace solvira {

/// The six bars that a tap on the avatar shows. Each fills with the stars won in the games that exercise it.
class PlayerAttributes_Display : public solvira::HouseItem {
    Q_OBJECT
    QML_ELEMENT
    /// The camera moves in; the panel follows when it has arrived.
    STATE(bool, showAttributes)
    STATE(bool, playerAttributes)
    /// From 0 to 1: logic, memory, orientation, focus, coordination and speed.
    STATE(QList<double>, fills)

public:
    static inline StaticEvent<> stopMovement;

    /// Shows or hides the bars.
    Q_INVOKABLE void press();

protected:
    void onEnable() override;

private:
    void attributes();

    bool doing = false;
};

}  // namespace solvira
