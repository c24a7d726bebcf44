#pragma once

#include <QQmlEngine>
#include <QString>
#include <span>

#include "core/save/records/DadosTreinoData.h"
#include "training/difficulty/Jogo.h"

namespace solvira {

/// The fixed identity of one of the eight games.
struct GameInfo {
    Q_GADGET
    QML_VALUE_TYPE(gameInfo)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString emblem READ emblem CONSTANT)
    Q_PROPERTY(QString namePhrase READ namePhrase CONSTANT)
    Q_PROPERTY(QString skillPhrase READ skillPhrase CONSTANT)
    Q_PROPERTY(QString descriptionScene READ descriptionScene CONSTANT)

public:
    Jogo jogo = Jogo::Corrida;
    QString id;  ///< "Rostos": its name in the save, the analytics and the daily challenge
    Habilidades skill = Habilidades::Raciocinio;
    QString sceneStem;  ///< names its description and selector scenes
    QString scene;      ///< where a level starts; the garden adds the level number

    QString emblem() const { return "training/art/game-" + id.toLower(); }
    QString namePhrase() const { return "Jogos/Nomes/" + id; }
    QString skillPhrase() const;
    /// The skill as the end-of-training screen expects it: "Memória".
    QString skillText() const;

    QString descriptionScene() const { return "Descricao" + sceneStem; }
    QString selectorScene() const { return "Seleciona_" + sceneStem; }
    QString sceneOfLevel(int level) const { return jogo == Jogo::Jardim ? scene + QString::number(level) : scene; }

    /// The preference that holds the level which free play opens.
    QString levelKey() const { return id.toLower() + "_dificuldade"; }
    /// What that key holds for a 1-based level: the kittens count from 0.
    int storedLevel(int level) const { return jogo == Jogo::Gatinhos ? level - 1 : level; }

    bool operator==(const GameInfo&) const = default;
};

/// The eight games, in pairs that train the same skill.
std::span<const GameInfo> allGames();

const GameInfo& gameInfo(Jogo jogo);

/// The game with this id, or null.
const GameInfo* findGame(const QString& id);

}  // namespace solvira
