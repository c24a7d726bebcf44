#pragma once

#include <QQuickItem>
#include <QVariant>

#include "engine/flowchart/Block.h"

namespace solvira {

/// Shows a line and waits until the player has read it. If another block speaks meanwhile, this one ends there.
class Say : public solvira::Command {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, phrase)
    /// Shown when there is no phrase.
    STATE(QString, text)
    /// What the line is about, for a pointing hand or a spotlight.
    REF(QQuickItem, target)
    /// Goes on at once and leaves the line up, with no button, until the next Say or Hush.
    STATE(bool, hold)

public:
    Routine execute(Playing* playing) override;
};

/// Takes a held line away.
class Hush : public solvira::Command {
    Q_OBJECT
    QML_ELEMENT

public:
    Routine execute(Playing* playing) override;
};

class WaitCommand : public solvira::Command {
    Q_OBJECT
    QML_NAMED_ELEMENT(Wait)
    STATE(double, seconds)
    /// Counts while game time is stopped too.
    STATE(bool, realTime)

public:
    Routine execute(Playing* playing) override;
};

class WaitUntil : public solvira::Command {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, condition)

public:
    Routine execute(Playing* playing) override;
};

/// Calls a component: `Call { onRun: handler.PodeComer() }`.
class Call : public solvira::Command {
    Q_OBJECT
    QML_ELEMENT

public:
    Routine execute(Playing* playing) override;

    Q_SIGNAL void run();
};

class SetVariable : public solvira::Command {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, name)
    STATE(QVariant, value)

public:
    Routine execute(Playing* playing) override;
};

/// Starts the blocks of a message beside this one.
class Send : public solvira::Command {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, message)

public:
    Routine execute(Playing* playing) override;
};

/// Runs another block's commands, then goes on.
class Play : public solvira::Command {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Block, block)

public:
    Routine execute(Playing* playing) override;
};

/// Runs the commands inside it when the condition holds, and those of `otherwise: [...]` when it does not.
class If : public solvira::Command {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<solvira::Command> commands READ commands)
    Q_PROPERTY(QQmlListProperty<solvira::Command> otherwise READ otherwise)
    Q_CLASSINFO("DefaultProperty", "commands")
    STATE(bool, condition)

public:
    QQmlListProperty<Command> commands() { return {this, &commands_}; }
    QQmlListProperty<Command> otherwise() { return {this, &otherwise_}; }
    Routine execute(Playing* playing) override { return executeAll(condition ? commands_ : otherwise_, playing); }

private:
    QList<Command*> commands_;
    QList<Command*> otherwise_;
};

/// Ends this block.
class Stop : public solvira::Command {
    Q_OBJECT
    QML_ELEMENT

public:
    Routine execute(Playing* playing) override;
};

}  // namespace solvira
