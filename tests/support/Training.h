#pragma once

#include <QString>
#include <QStringList>

namespace solvira {

class DesafioDiarioManager;

/// Gives the running app a new set for today that begins with these challenges ("Rostos", "Cafeteria", ...).
DesafioDiarioManager& setTodaysChallenges(const QStringList& names);

/// Makes the game today's first challenge and enters it, as the hub's panel does. `trainingLevel` is stored as the
/// game keeps it (the kittens and origami count from 0); `rounds` replaces the table's target unless it is 0.
/// Returns the scene to load: `launch(); driver().loadScene(enterTraining("Rostos", 5, 2));`.
QString enterTraining(const QString& gameID, int trainingLevel = 1, int rounds = 0);

/// Closes every challenge but the first, so that finishing that one completes the day.
void finishOtherChallenges();

}  // namespace solvira
