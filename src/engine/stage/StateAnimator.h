#pragma once

#include <QQmlListProperty>
#include <QSet>
#include <QVariant>

#include "engine/Component.h"

namespace solvira {

/// One state of a StateAnimator.
class AnimationState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, name)
    /// Seconds of game time; 0 for a pose that does not move.
    STATE(double, duration)
    STATE(bool, loops)
    /// The state that follows when this one has ended.
    STATE(QString, next)

public:
    /// Each time that the state has played through.
    Q_SIGNAL void ended();
};

/// Leads to the state `to` when `when` holds and, if it names a `trigger`, that has been set.
class AnimationRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Empty for any state.
    STATE(QString, from)
    STATE(QString, to)
    STATE(bool, when, true)
    STATE(QString, trigger)
};

/// Chooses an animation state from parameters and plays it on game time. The scene draws `current` at `progress`.
///
///     StateAnimator {
///         id: cat
///         current: "idle"
///         parameters: ({ walking: false })
///         AnimationState { name: "eat"; duration: 1.5; next: "idle"; onEnded: control.finishEating() }
///         AnimationRule { to: "eat"; trigger: "fed" }
///         AnimationRule { from: "idle"; to: "walk"; when: cat.parameters.walking }
///     }
class StateAnimator : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QObject> parts READ parts)
    Q_CLASSINFO("DefaultProperty", "parts")
    /// An object of named values, for the rules' bindings.
    STATE(QVariant, parameters, QVariantMap())
    STATE(QString, current)
    /// From 0 to 1 through the current state.
    STATE(double, progress)
    STATE(double, speed, 1)

public:
    QQmlListProperty<QObject> parts() { return {this, &parts_}; }

    Q_INVOKABLE void setParameter(const QString& name, const QVariant& value);
    /// It stays set until a rule uses it.
    Q_INVOKABLE void setTrigger(const QString& name);
    /// Enters a state from its beginning.
    Q_INVOKABLE void play(const QString& state);

protected:
    void onAwake() override;
    void onUpdate(double delta) override;
    /// While a state plays; a pose that does not move waits for a rule, a trigger or a state set from outside.
    bool needsFrames() const override;

private:
    void followRules();
    AnimationState* currentState() const;

    QList<QObject*> parts_;
    QSet<QString> triggers_;
};

}  // namespace solvira
