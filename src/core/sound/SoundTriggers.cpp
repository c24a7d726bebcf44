/*
 * Turns clicks, animation calls and control changes into effect numbers or change events.
 */
#include "core/sound/SoundTriggers.h"

#include <QQmlProperty>
#include <QQuickItem>

#include "core/sound/MusicContinues.h"
#include "engine/Random.h"

namespace solvira {

void AnimationSound::animSound() {
    animSom(service<Random>().range(min, max));
}

void AssignSoundManager::onStart() {
    // The connection is by name, so any item with a clicked() signal will do.
    connect(item(), SIGNAL(clicked()), this, SLOT(play()));
}

void AssignSoundManager::play() {
    MusicContinues::instance().sfxHandler->PickUpSound(soundNumber);
}

void Slider_SoundControl::onStart() {
    const QQmlProperty value(item(), "value");
    (value.isValid() ? value : QQmlProperty(item(), "checked")).connectNotifySignal(this, SLOT(report()));
}

void Slider_SoundControl::report() {
    // A toggle has no "value", and the invalid variant converts to 0.
    valorSlider(qual, item()->property("value").toDouble());
}

}  // namespace solvira
