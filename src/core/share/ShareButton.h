#pragma once

#include "engine/Component.h"

namespace solvira {

/// Shares a picture of the screen, with a text about the game or report on it.
class ShareButton : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// True while the picture is taken: scenes bind to it what the picture should leave out or gain.
    STATE(bool, capturing, false)

public:
    /// The feature on screen and its level (or "Relatorio"); each feature sets them when it starts.
    static inline Static<QString> gameID;
    static inline Static<QString> fase;

    /// Takes the picture and shares it; a failed capture shares nothing.
    Q_INVOKABLE void TriggerPictureAndShare();
    /// Shares the last picture taken.
    Q_INVOKABLE void ClickShare();
    /// Shares a text alone; the only context is "Friend", the friend-code invitation.
    Q_INVOKABLE void ClickShareByContext(const QString& context);

protected:
    void onDisable() override;

private:
    Routine captureAndShare();
    void eventoShare();
};

/// Shares a whole view that is larger than the screen: the scene zooms out while `capturing` is true.
class PrintScreenTelaInteira : public solvira::ShareButton {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void TirarPrint() { TriggerPictureAndShare(); }
};

}  // namespace solvira
