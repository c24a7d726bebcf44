#pragma once

#include "engine/Component.h"

namespace solvira {

/// A game's description scene. It shows the row of data/descriptions/games.json that has the scene's name.
class DescricaoJogos : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Phrase keys.
    STATE(QString, title)
    STATE(QString, text)
    STATE(QString, skill)
    /// The name of the skill's colour in the Theme.
    STATE(QString, accent, "primary")
    STATE(QString, picture)
    /// Where the play button leads outside training.
    STATE(QString, playScene)
    /// The game scene, in which the tutorial is replayed.
    STATE(QString, cenaJogo)
    /// False during the first run, which shows its progress bar in the top bar's place.
    STATE(bool, superiorSafeArea, true)

public:
    Q_INVOKABLE void ReverTutorial();

protected:
    void onAwake() override;
    void onStart() override;
};

}  // namespace solvira
