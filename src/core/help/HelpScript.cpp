/*
 * Toggles the help and tells its listeners. The button (after a short delay), a tap and the
 * helpRequested event all end in toClickHelp. One handle holds the delayed call and another the
 * replay loop, so that each can be stopped by itself.
 */
#include "core/help/HelpScript.h"

#include "engine/Time.h"

namespace solvira {

namespace {

constexpr double kMoment = 0.1;

// In real time, so that the help can be closed while the game's time stands still.
Routine callAfterMoment(std::function<void()> call) {
    co_await realSeconds(kMoment);
    call();
}

}  // namespace

void HelpScript::onEnable() {
    listen(helpRequested, &HelpScript::toClickHelp);
    if (_helpon) replaying_ = startRoutine(replayWhileOn());
}

void HelpScript::press() {
    // A second press while the first is still pending is dropped, so a quick double press toggles
    // only once.
    if (!isRunning() || _podeClicar || pending_.isRunning()) return;
    afterMoment([this] { toClickHelp(); });
}

void HelpScript::tapScreen() {
    if (!_helpon || !_podeClicar) return;
    toClickHelp();
    acionarHideRA();
}

void HelpScript::toClickHelp() {
    const bool wasOn = _helpon;
    // Drops a delayed call that is still waiting, which could otherwise undo this toggle or allow
    // taps after the help has closed.
    pending_.stop();
    _podeClicar = false;
    _helpon = !wasOn;
    somHelp(wasOn ? 1 : 0);
    replaying_.stop();
    if (_helpon) {
        acionarHideRA();
        Q_EMIT replayAnimation();
        replaying_ = startRoutine(replayWhileOn());
        afterMoment([this] { podeclicarTela(); });
    }
    // Raised last, so listeners find _helpon already changed.
    helpAtivo(_helpon);
}

Routine HelpScript::replayWhileOn() {
    while (true) {
        co_await seconds(tempoMax);
        Q_EMIT replayAnimation();
    }
}

void HelpScript::afterMoment(std::function<void()> call) {
    pending_ = startRoutine(callAfterMoment(std::move(call)));
}

}  // namespace solvira
