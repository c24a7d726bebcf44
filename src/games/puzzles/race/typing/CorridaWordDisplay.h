#pragma once

#include "engine/Component.h"
#include "games/puzzles/race/typing/WordStatus.h"

namespace solvira {

/// The word to type and how far the player has come.
class CorridaWordDisplay : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The whole word, and the part of it that is typed.
    STATE(QString, wordBG)
    STATE(QString, wordFront)
    STATE(bool, shown)
    /// A wrong letter was typed a moment ago.
    STATE(bool, error)
    STATE(bool, success)
    STATE(double, minWidth, 100)
    /// The width of one letter.
    STATE(double, wordSize, 50)
    STATE(double, width)

protected:
    void onEnable() override;

private:
    void showWord(const QString& word);
    void showTyping(const QString& typed);
    void showStatus(WordStatus status);
    void backToNormal() { error = false; }
};

}  // namespace solvira
