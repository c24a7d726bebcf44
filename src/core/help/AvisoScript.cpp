/*
 * Shows one warning at a time and counts its time down in fixed steps. The static event and direct
 * calls end in the same method, and an event filter on the window lets a press dismiss the warning
 * early.
 */
#include "core/help/AvisoScript.h"

#include "engine/Time.h"
#include "engine/stage/Stage.h"

namespace solvira {

void AvisoScript::onEnable() {
    listen(aviso, &AvisoScript::mostrarAviso);
    service<Stage>().window().installEventFilter(this);
}

void AvisoScript::mostrarAviso(const QString& text) {
    // The countdown starts only when nothing is showing: with a timeMax of 6, a text that arrives
    // after 4 seconds gets the remaining 2.
    if (!_mostrarAviso) _time = timeMax;
    texto = text;
    _mostrarAviso = true;
}

bool AvisoScript::eventFilter(QObject*, QEvent* event) {
    const bool pressed = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
    if (pressed && _time <= timeMax / 2) _mostrarAviso = false;
    return false;
}

void AvisoScript::onFixedUpdate() {
    if (!_mostrarAviso) return;
    _time -= Time::kFixedStep;
    if (_time <= 0) _mostrarAviso = false;
}

}  // namespace solvira
