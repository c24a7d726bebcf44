#pragma once

#include <QVariantList>

#include "engine/Component.h"

namespace solvira {

/// One tier of the level list of earlier versions.
class CorridaLevelsInfo : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Dificuldade { Iniciante, Intermediario, Avancado };
    Q_ENUM(Dificuldade)

    STATE(Dificuldade, dificuldade, Iniciante)
    /// The first and the last level number of the list.
    STATE(int, faseComeco, 1)
    STATE(int, faseFinal, 1)
    /// The list may end with "Infinito".
    STATE(bool, avancado)
    /// A `{name, isLocked}` for each button.
    STATE(QVariantList, panel)

public:
    /// Opens the race on a level at once.
    Q_INVOKABLE void setLevelToPlay(int levelID) const;
    /// Opens the level of the button with this name.
    Q_INVOKABLE void click(const QString& name) const;

protected:
    void onStart() override;
};

}  // namespace solvira
