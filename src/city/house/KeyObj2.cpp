#include "city/house/KeyObj2.h"

#include "engine/Random.h"
#include "engine/World.h"

namespace solvira {

void ControlAnim::press(double y, int screenHeight) {
    if (pause) return;
    tempo = 0;
    indicar(y < screenHeight / 2);
}

void ControlAnim::onUpdate(double delta) {
    if (pause || (tempo += delta) < tempoMax) return;
    tempo = 0;
    escolhe(service<Random>().range(0, maximoObjs));
}

void ControlAnim::setPaused(bool paused) {
    constexpr double kResumeDelay = 1;
    cancelInvokes();
    pause = true;
    if (!paused) invokeAfter(kResumeDelay, [this] { pause = false; });
}

void KeyObj2::onEnable() {
    HouseItem::onEnable();
    listen(ControlAnim::escolhe, [this](int id) { highlighted = highlighted || id == keyID; });
    listen(ControlAnim::indicar, [this](bool upper) { highlighted = highlighted || upper == cima; });
}

void KeyObj2::press() {
    const auto describes = [](const KeyObj2* object) { return *object->descricaoGame; };
    if (pause || std::ranges::any_of(world().findAll<KeyObj2>(), describes)) return;
    descricaoGame = true;
    somKeyItem(som);
}

}  // namespace solvira
