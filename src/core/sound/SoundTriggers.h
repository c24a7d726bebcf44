#pragma once

#include "core/sound/SoundEvent.h"
#include "engine/Component.h"

namespace solvira {

/// Lets a button or an animation play an entry of the scene's effect table.
class somButton : public solvira::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SomButton)
    STATE(int, somBotao)

public:
    static inline SoundEvent sonsBotao;
    static inline SoundEvent somBotaoGame;

    Q_INVOKABLE void som() { sonsBotao(somBotao); }
    Q_INVOKABLE void somAnim(int soundId) { somBotaoGame(soundId); }
};

/// Lets an animation play a random effect from `min` up to but not including `max`.
class AnimationSound : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, min)
    STATE(int, max)

public:
    static inline SoundEvent animSom;

    Q_INVOKABLE void animSound();
};

/// Declared in a button, plays `soundNumber` at each of its clicks.
class AssignSoundManager : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, soundNumber)

protected:
    void onStart() override;

private:
    Q_SLOT void play();
};

/// Declared in a slider or a toggle, reports its changes under the channel number `qual`; a toggle reports 0.
class Slider_SoundControl : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, qual)

public:
    static inline StaticEvent<int, double> valorSlider;

protected:
    void onStart() override;

private:
    Q_SLOT void report();
};

}  // namespace solvira
