#pragma once

#include <limits>

#include "engine/Component.h"

namespace solvira {

/// The on-screen keyboard. A real keyboard types into it too.
class VirtualKeyboard : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, inputString)
    STATE(bool, shown)
    /// The letter keys answer; they do only while a word waits to be typed.
    STATE(bool, keysActive)
    /// The next letter is a capital.
    STATE(bool, shiftOn)
    /// Every letter is a capital.
    STATE(bool, capsOn)
    /// Two presses of shift within these seconds lock the capitals.
    STATE(double, velocidadeCaps, 0.4)

public:
    Q_INVOKABLE void addKey(const QString& letter);
    Q_INVOKABLE void backSpace();
    Q_INVOKABLE void toggleShift();
    void desactiveShift() { shiftOn = false; }
    void toggleKeys(bool active) { keysActive = active; }
    void toggleKeyboard(bool active) { shown = active; }
    void clearInput() { UpdateInput({}); }
    void UpdateInput(const QString& text) { inputString = text; }

    /// The whole input after a letter was added, and after one was taken back.
    Q_SIGNAL void typed(const QString& input);
    Q_SIGNAL void erased(const QString& input);

protected:
    void onEnable() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takesInput() const;
    void type(QChar letter, bool capital);

    double ultimoApertoShift = -std::numeric_limits<double>::infinity();
};

}  // namespace solvira
