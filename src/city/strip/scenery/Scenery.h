#pragma once

#include "core/accounts/RemoteConfigFirebase.h"
#include "engine/Component.h"

namespace solvira {

/// Day lasts from 06:00 to 17:59 on the device's clock.
class DiaNoite_Control : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, noite)

protected:
    void onEnable() override;
    /// The clock is read in every frame that is taken, and a resting world takes one a second.
    void onUpdate(double) override { readClock(); }
    bool needsFrames() const override { return false; }

private:
    void readClock();
};

/// The seasonal decorations that the remote configuration asks for.
class CenarioEventos : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::RemoteConfigFirebase, remoteConfig)
    STATE(bool, natal)

protected:
    void onStart() override;
};

/// Asks the camera to move in when its timer has under two seconds left.
class CameraZoomIn : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(double, maxTimer)
    STATE(bool, zoomIN)

protected:
    void onStart() override;
};

/// The bonsai grows with the family, in five stages.
class Bonsai_script : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, numeroParentes)
    STATE(int, sprite)

protected:
    void onStart() override;
};

/// The kittens' house fills up with the kittens' level, in four stages.
class CasaGatinhoAnim : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, dificuldadeGato)
    STATE(int, level)

protected:
    void onStart() override;
};

}  // namespace solvira
