#pragma once

#include "core/sound/SoundEvent.h"
#include "engine/Component.h"

namespace solvira {

/// The help state of a game or activity. It stops nothing itself: listeners of helpAtivo do.
class HelpScript : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Scenes bind to this whatever they show during the help.
    STATE(bool, _helpon, false)
    /// Seconds between two runs of the help's animation.
    STATE(double, tempoMax, 4)

public:
    static inline StaticEvent<bool> helpAtivo;
    /// 0 when the help opens, 1 when it closes.
    static inline SoundEvent somHelp;
    /// Raised when the help opens, and when a tap closes it.
    static inline StaticEvent<> acionarHideRA;
    /// A feature raises this to toggle the help from a button of its own.
    static inline StaticEvent<> helpRequested;

    /// The help button: opens the help a moment later.
    Q_INVOKABLE void press();
    /// A tap anywhere: closes the help, once it has been up for a moment.
    Q_INVOKABLE void tapScreen();
    /// Opens or closes the help at once.
    Q_INVOKABLE void toClickHelp();
    /// Allows or forbids closing the help by a tap anywhere.
    Q_INVOKABLE void podeclicarTela(bool allowed = true) { _podeClicar = allowed; }

    /// The help's animation should start over.
    Q_SIGNAL void replayAnimation();

protected:
    void onEnable() override;

private:
    void afterMoment(std::function<void()> call);
    /// Replays the help's animation every `tempoMax` seconds while the help is up.
    Routine replayWhileOn();

    RoutineHandle pending_;
    RoutineHandle replaying_;
    bool _podeClicar = false;
};

}  // namespace solvira
