#pragma once

#include "engine/Component.h"

namespace solvira {

/// A launcher tile for a game delivered apart: a folder under data/ with a scenes.json of its own.
class GameLauncherHandler : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum GAME_STATUS { NOT_AVAILABLE = 0, DOWNLOAD = 1, UPDATE = 2, AVAILABLE = 3 };
    Q_ENUM(GAME_STATUS)

    STATE(GAME_STATUS, status, NOT_AVAILABLE)
    STATE(QString, gameTitle)
    STATE(QString, gameIcon)
    STATE(QString, assetName)

    /// The glyph that stands for a status; empty for none.
    Q_INVOKABLE static QString getIcon(solvira::GameLauncherHandler::GAME_STATUS status);
    /// Opens an available game's first scene that has "Main" in its name.
    Q_INVOKABLE void interact();
};

}  // namespace solvira
