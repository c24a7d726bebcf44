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
}

void HelpScript::press() {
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
    pending_.stop();
    _podeClicar = false;
    _helpon = !wasOn;
    somHelp(wasOn ? 1 : 0);
    if (_helpon) {
        acionarHideRA();
        _tempo = tempoMax;
        Q_EMIT replayAnimation();
        afterMoment([this] { podeclicarTela(); });
    }
    helpAtivo(_helpon);
}

void HelpScript::onFixedUpdate() {
    if (!_helpon) return;
    _tempo -= Time::kFixedStep;
    if (_tempo > 0) return;
    _tempo = tempoMax;
    Q_EMIT replayAnimation();
}

void HelpScript::afterMoment(std::function<void()> call) {
    pending_ = startRoutine(callAfterMoment(std::move(call)));
}

}  // namespace solvira
