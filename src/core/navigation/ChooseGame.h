#pragma once

#include <QPointF>

#include "engine/Component.h"

namespace solvira {

/// A stack of game cards in which those after the chosen one slide away.
class ChooseGame : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Each card's resting and pushed-away point.
    STATE(QVariantList, posYIni)
    STATE(QVariantList, posYFinal)
    /// Each card's point now, for the cards to bind to.
    STATE(QVariantList, positions)
    STATE(bool, conectado, false)

public:
    /// The first game cannot be chosen before the game manager is ready.
    Q_INVOKABLE void showGame(int index);
    Q_INVOKABLE void load_Data() { conectado = true; }
    Q_INVOKABLE void buttonValid() { conectado = true; }

protected:
    void onStart() override;
};

}  // namespace solvira
