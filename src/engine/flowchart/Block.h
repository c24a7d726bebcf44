#pragma once

#include <QQmlEngine>
#include <QQmlListProperty>
#include <memory>

#include "engine/Routine.h"
#include "engine/State.h"

namespace solvira {

class Flowchart;

/// One playing of a block.
struct Playing {
    Flowchart* flowchart;
    /// No further command runs.
    bool stopped = false;
};

/// One step of a block.
class Command : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual Routine execute(Playing* playing) = 0;

    static Routine executeAll(QList<Command*> commands, Playing* playing);
};

/// Commands that run one after the other.
class Block : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<solvira::Command> commands READ commands)
    Q_CLASSINFO("DefaultProperty", "commands")
    /// The message that starts the block.
    STATE(QString, message)
    /// Starts with the flowchart.
    STATE(bool, autoStart)

public:
    QQmlListProperty<Command> commands() { return {this, &commands_}; }

    Routine play(Flowchart* flowchart);
    /// Runs the commands as a part of another block.
    Routine playWithin(Playing* playing) { return Command::executeAll(commands_, playing); }
    bool isRunning() const;
    void stop();

private:
    QList<Command*> commands_;
    std::weak_ptr<Playing> playing_;
};

}  // namespace solvira
