#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "core/save/records/DadosTreinoData.h"
#include "training/daily/ChallengeType.h"

namespace solvira {

/// The first run plays the first two rows of the table.
inline constexpr int kFirstRunChallenges = 2;

/// Rounds needed to finish a challenge, by band.
struct Rounds {
    double facil = 0;
    double medio = 0;
    double dificil = 0;
};

/// One row of the challenge table.
struct DesafiosClass {
    QString challengeName;         ///< a phrase key
    QString challengeDescription;  ///< a phrase key
    bool active = false;           ///< drawn for today and not finished
    int id = 0;                    ///< the row's index
    bool blocked = false;          ///< never drawn at random
    ChallengeType challengeType = ChallengeType::None;
    Habilidades habilidade = Habilidades::Raciocinio;
    QString icon;
    QColor iconColor;
    Rounds progressTarget;
    bool training = false;  ///< entered from the day's set, so its game runs in training

    bool isGame() const;
    /// The name under which its rounds are reported ("Rostos"); empty for a type that has no scene.
    QString typeName() const;
    /// The entry scene.
    QString sceneToGo() const;
    /// The scene in which it is played; the garden's depends on its training level.
    QString gameSceneToGo() const;
    /// The phrase key of the skill it trains; empty unless it is a game.
    QString skillLabel() const;
};

/// The challenge table (data/daily/challenges.json). Flags written into its rows last until the app ends.
struct DesafiosSO {
    int dailyChallengeNumber = 0;
    std::vector<DesafiosClass> desafios;
    int minRecompensaMoedasTreino = 0;
    int maxRecompensaMoedasTreino = 0;
    DesafiosClass blankRow;  ///< fills the slots that the first run leaves empty

    static DesafiosSO& instance();

    /// The first row of a type, or null.
    DesafiosClass* find(ChallengeType type);
    /// The row with this index, or null.
    DesafiosClass* row(int id);
};

/// The type with this name ("Rostos"), or `None`.
ChallengeType challengeTypeNamed(const QString& name);

}  // namespace solvira
