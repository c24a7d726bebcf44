#include "engine/stage/StateAnimator.h"

namespace solvira {

void StateAnimator::setParameter(const QString& name, const QVariant& value) {
    QVariantMap changed = parameters->toMap();
    changed.insert(name, value);
    parameters = changed;
}

void StateAnimator::play(const QString& state) {
    progress = 0;
    current = state;
}

void StateAnimator::onUpdate(double delta) {
    followRules();
    AnimationState* state = currentState();
    if (!state || state->duration <= 0 || progress >= 1) return;

    const double reached = progress + delta * speed / state->duration;
    progress = state->loops ? std::fmod(reached, 1) : std::min(reached, 1.0);
    if (reached < 1) return;
    if (!state->next->isEmpty()) play(state->next);
    Q_EMIT state->ended();
}

void StateAnimator::followRules() {
    for (QObject* part : std::as_const(parts_)) {
        const auto* rule = qobject_cast<AnimationRule*>(part);
        if (!rule || !rule->when || !(rule->from->isEmpty() || *rule->from == *current)) continue;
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
