#pragma once

#include "cloud/Document.h"
#include "engine/Component.h"

namespace solvira {

/// Looks, from the hub, whether somebody has added the player or sent a sticker. It says so at most once a run.
class NotificarAmigos : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The mood question, the tutorial or another popup has the screen.
    STATE(bool, held)
    STATE(bool, notificationObj)
    STATE(QString, textMsg)

public:
    Q_INVOKABLE void CarregaCafeteria();

protected:
    void onAwake() override;
    void onFixedUpdate() override;
    /// Until the check has been made; a popup that holds it wakes the frame loop when it goes.
    bool needsFrames() const override { return enviarNovamente && !held; }
    void onQuit() override;

private:
    void announce(const Document& flags);

    /// The check is still to be made.
    bool enviarNovamente = true;
};

}  // namespace solvira
