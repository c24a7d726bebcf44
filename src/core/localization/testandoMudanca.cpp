/*
 * Passes 1 to the string manager's Initialize, then filters the stage window's events and turns
 * two key presses into language changes.
 */
#include "core/localization/testandoMudanca.h"

#include <QKeyEvent>

#include "core/localization/ZorvelaManager.h"
#include "engine/stage/Stage.h"

namespace solvira {

void testandoMudanca::onAwake() {
    ZorvelaManager::Initialize(1);
    service<Stage>().window().installEventFilter(this);
}

bool testandoMudanca::eventFilter(QObject*, QEvent* event) {
    if (!isRunning() || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_P) ZorvelaManager::SetLanguage(0);
    if (key == Qt::Key_O) ZorvelaManager::SetLanguage(1);
    // Returning false lets the key press travel on to its usual receiver.
    return false;
}

}  // namespace solvira
