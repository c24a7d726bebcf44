#pragma once

#include <QString>
#include <QVariant>

namespace solvira {

/// What the analytics events say about a level. The games differ in how they count and write these values.
struct LevelEvents {
    QString gameName;
    int difficulty = 0;
    bool training = false;
    QVariant score;
    QVariant time;
    QString previousScreen;
    int age = 0;

    /// The game's name and `difficulty`: "Imas_3".
    QString currentScreen() const { return gameName + "_" + QString::number(difficulty); }

    /// "game_start" or "game_restart".
    void sendStart(const QString& name) const;
    /// "game_complete", "game_fail" or "game_quit".
    void sendResult(const QString& name) const;
    /// "buy_action".
    void sendPurchase(const QString& action, int cost) const;
};

}  // namespace solvira
