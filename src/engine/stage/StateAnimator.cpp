/*
 * Each update first follows the rules, which may switch the state, and then advances `progress`
 * through the state that `current` names. States and rules share the list `parts_`, and its order
 * decides which rule wins. A still pose needs no frames, so triggers and changes of state, speed
 * or a rule's `when` ask for one.
 */
#include "engine/stage/StateAnimator.h"

#include "engine/World.h"

namespace solvira {

void StateAnimator::setParameter(const QString& name, const QVariant& value) {
    QVariantMap changed = parameters->toMap();
    changed.insert(name, value);
    parameters = changed;
}

void StateAnimator::onAwake() {
    const auto look = [] { world().askForFrames(); };
    connect(this, &StateAnimator::currentChanged, this, look);
    connect(this, &StateAnimator::speedChanged, this, look);
    for (QObject* part : std::as_const(parts_)) {
        if (auto* rule = qobject_cast<AnimationRule*>(part)) connect(rule, &AnimationRule::whenChanged, this, look);
    }
}

void StateAnimator::setTrigger(const QString& name) {
    triggers_.insert(name);
    world().askForFrames();
}

bool StateAnimator::needsFrames() const {
    const AnimationState* state = currentState();
    return state && state->duration > 0 && speed != 0 && (state->loops || progress < 1);
}

void StateAnimator::play(const QString& state) {
    // Reset first, so that whatever reacts to the new `current` finds it at its beginning.
    progress = 0;
    current = state;
}

void StateAnimator::onUpdate(double delta) {
    followRules();
    AnimationState* state = currentState();
    if (!state || state->duration <= 0 || progress >= 1) return;

    const double reached = progress + delta * speed / state->duration;
    // With a duration of 1.5, a delta of 0.3 adds 0.2: from 0.9 a looping state goes on at 0.1,
    // another stops at 1.
    progress = state->loops ? std::fmod(reached, 1) : std::min(reached, 1.0);
    if (reached < 1) return;
    // Entered before `ended` goes out, so a handler that calls `play` has the last word. A looping
    // state with a `next` leaves after one round.
    if (!state->next->isEmpty()) play(state->next);
    Q_EMIT state->ended();
}

void StateAnimator::followRules() {
    for (QObject* part : std::as_const(parts_)) {
        const auto* rule = qobject_cast<AnimationRule*>(part);
        if (!rule || !rule->when || !(rule->from->isEmpty() || *rule->from == *current)) continue;
        // Without a trigger, a rule must not lead to the state already playing, or it would
        // restart it at each update. `remove` tells whether the trigger was set and uses it up,
        // but only once `from` and `when` hold.
        if (rule->trigger->isEmpty() ? *rule->to != *current : triggers_.remove(rule->trigger)) return play(rule->to);
    }
}

AnimationState* StateAnimator::currentState() const {
    for (QObject* part : parts_) {
        auto* state = qobject_cast<AnimationState*>(part);
        if (state && *state->name == *current) return state;
    }
    return nullptr;
}

}  // namespace solvira
