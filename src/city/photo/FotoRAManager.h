#pragma once

#include "engine/Component.h"

namespace solvira {

/// The milestone photo: a countdown, a capture of the framed camera picture, and the way on.
class FotoRAManager : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Set by the scene; the countdown waits for it, and starts over when the camera is lost.
    STATE(bool, cameraLive)

    STATE(QString, gameIDFoto)
    /// The game's frame; empty for a game without one.
    STATE(QString, frame)
    STATE(bool, logo, true)
    /// 5 down to 1, and 0 when there is no countdown.
    STATE(int, contagem)
    /// Everything but the framed picture is out of sight.
    STATE(bool, capturing)
    /// The result panel is shown.
    STATE(bool, gameOver)
    /// The photo's file; empty when the capture failed.
    STATE(QString, fotoPlane)

public:
    Q_INVOKABLE void ContinuarJogando();
    Q_INVOKABLE void SelecionarFase();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    Routine Manager();
    Routine countDown();
    void GetPictureAndShowIt();
};

}  // namespace solvira
