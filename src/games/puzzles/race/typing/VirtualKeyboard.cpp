/*
 * Collects letters from the screen's keys and a real keyboard into `inputString`. Both sources
 * meet in `type` and `backSpace`, which do nothing unless `takesInput` agrees, and which signal
 * the whole input after a change.
 */
#include "games/puzzles/race/typing/VirtualKeyboard.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/App.h"
#include "engine/Time.h"

namespace solvira {

void VirtualKeyboard::onEnable() {
    // At the window, so that typing does not depend on where a popup left the focus.
    item()->window()->installEventFilter(this);
}

bool VirtualKeyboard::takesInput() const {
    return isRunning() && shown && keysActive && service<Time>().scale() > 0;
}

void VirtualKeyboard::addKey(const QString& letter) {
    if (!letter.isEmpty()) type(letter.front(), false);
}

void VirtualKeyboard::type(QChar letter, bool capital) {
    if (!takesInput()) return;
    const QString input = *inputString + (capital || shiftOn || capsOn ? letter.toUpper() : letter.toLower());
    inputString = input;
    // Shift lasts for one letter; `capsOn` stays.
    desactiveShift();
    Q_EMIT typed(input);
}

void VirtualKeyboard::backSpace() {
    if (!takesInput() || inputString->isEmpty()) return;
    inputString = inputString->chopped(1);
    Q_EMIT erased(inputString);
}

// The first press sets shift, as the last press starts out infinitely long ago. A second within
// `velocidadeCaps` locks the capitals, and a later single press clears both.
void VirtualKeyboard::toggleShift() {
    const double now = service<Time>().now();
    const bool doublePress = now - std::exchange(ultimoApertoShift, now) <= velocidadeCaps;
    shiftOn = !doublePress && !shiftOn && !capsOn;
    capsOn = doublePress;
}

// Returning false lets the window handle the key as well. A held letter counts once, while a held
// backspace goes on erasing.
bool VirtualKeyboard::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& press = static_cast<const QKeyEvent&>(*event);
    const QChar character = press.text().isEmpty() ? QChar() : press.text().front();
    if (press.key() == Qt::Key_Backspace) {
        backSpace();
    } else if (character.isLetter() && !press.isAutoRepeat()) {
        type(character, character.isUpper());
    }
    return false;
}

}  // namespace solvira
