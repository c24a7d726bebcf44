#pragma once

#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariant>

#include "engine/Component.h"
#include "engine/flowchart/Block.h"

namespace solvira {

/// A scripted dialogue: blocks of commands that messages start. A DialogueBox shows what it says.
///
///     Flowchart {
///         id: tutorial
///         variables: ({ TutState: 0, level: 0 })
///         Block {
///             message: "StartTutorial"
///             Say { phrase: "Jogos/Rostos/Tutorial1"; target: face }
///             If { condition: tutorial.variables.level === 0; Call { onRun: game.reveal() } }
///         }
///     }
///
/// A flowchart that is disabled or hidden stops its blocks and hears no messages.
class Flowchart : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<solvira::Block> blocks READ blocks)
    Q_CLASSINFO("DefaultProperty", "blocks")

    /// An object of named values, for bindings; give the first values here.
    STATE(QVariant, variables, QVariantMap())

    // The line that is being said.
    STATE(bool, speaking)
    STATE(bool, waitsForTap)
    STATE(QString, phrase)
    STATE(QString, text)
    REF(QQuickItem, target)

public:
    /// The words of each line that any flowchart shows; the empty text when a line is taken away.
    static inline StaticEvent<QString> lineShown;

    QQmlListProperty<Block> blocks() { return {this, &blocks_}; }

    /// Starts every block that answers to the message and is not running already.
    Q_INVOKABLE void send(const QString& message);
    Q_INVOKABLE void stopAllBlocks();
    bool hasRunningBlocks() const;

    Q_INVOKABLE void setVariable(const QString& name, const QVariant& value);
    /// An unset variable reads as 0, false or the empty text.
    QVariant variable(const QString& name) const { return variables->toMap().value(name); }

    /// The player has read the line.
    Q_INVOKABLE void advance() { waitsForTap = false; }

    Q_SIGNAL void messageReceived(const QString& message);

    struct Line {
        QString phrase;
        QString text;
        QQuickItem* target = nullptr;
        bool waitsForTap = true;
    };

    /// Shows a line in place of the one before, and gives its number.
    int say(const Line& line);
    bool isLatest(int lineNumber) const { return lineNumber == linesSaid_; }
    /// Takes the line away.
    void hush();

protected:
    void onStart() override;
    void onDisable() override { stopAllBlocks(); }

private:
    void start(Block& block);

    QList<Block*> blocks_;
    int linesSaid_ = 0;
};

}  // namespace solvira
