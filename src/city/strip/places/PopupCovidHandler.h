#pragma once

#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// Tells the player, once, of the update that the start menu's version check has found.
class PopupCovidHandler : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Is sent "popup_disabled" once the notice is out of the way; optional.
    REF(solvira::Flowchart, tutorial)
    /// The notice is open.
    STATE(bool, componentesObj)

public:
    Q_INVOKABLE void continuar();
    /// Opens the app's store page and closes the notice.
    Q_INVOKABLE void atualizar();

protected:
    void onStart() override;
};

}  // namespace solvira
