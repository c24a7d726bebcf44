/*
 * Places the button by a progress from 0 to 1, either animated after a delay or set directly.
 */
#include "core/screen/BotaoSuperiorJogos.h"

#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"

namespace solvira {

void BotaoSuperiorJogos::onStart() {
    if (!mover) return;
    const QString previous = service<Preferences>().getText("previous_screen");
    // When the stored previous screen names this scene, the slide is skipped.
    if (previous.contains(scenes().activeName()) && !previous.contains("Seleciona")) {
        place(1);
    } else {
        startRoutine(slide());
    }
}

Routine BotaoSuperiorJogos::slide() {
    co_await seconds(moveDelay);
    Routine motion = tween(time, [this](double progress) { place(progress); });
    co_await motion;
}

void BotaoSuperiorJogos::place(double progress) {
    // By default, the right side ends at 1080 - 40 = 1040.
    x = std::lerp(*startX, lado == Direita ? referenceWidth - pixeis : *pixeis, progress);
}

}  // namespace solvira
