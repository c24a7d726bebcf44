#pragma once

#include <QStringList>
#include <optional>

namespace solvira {

/// What the exercises and the meditation store under the preference "gameID".
inline constexpr char kExercisesId[] = "Exercicios";

/// The ids that have a photo frame.
QStringList photoIds();

/// Where play goes on after a photo.
struct PhotoRoute {
    QString scene;
    /// The preference to store first, unless it is empty, and its value.
    QString levelKey;
    int storedLevel = 0;

    bool operator==(const PhotoRoute&) const = default;
};

/// `fase` is the level just won, as text. Nothing for an id without a frame; a game's selector when `fase` is no level.
std::optional<PhotoRoute> routeAfterPhoto(const QString& gameID, const QString& fase);

/// The scene where the player picks a level of this game, or an exercise.
QString selectorAfterPhoto(const QString& gameID);

}  // namespace solvira
