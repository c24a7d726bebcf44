#include "training/level/TempoRelogio.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/World.h"
#include "training/level/ManagerBase.h"
#include "training/level/TimeFormat.h"

namespace solvira {
namespace {

constexpr double kSecondsLostByHit = 5;
constexpr double kSecondsBought = 10;
/// The shown seconds are rounded, so they change at each half second.
constexpr double kShownHalf = 0.5;
/// An alarm a little after the change, so that the reading has passed it.
constexpr double kPastTheChange = 1e-6;
/// The steps in which the clock's ring drains; see GameClock.qml.
constexpr double kRingSteps = 120;

}  // namespace

void TempoRelogio::onAwake() {
    if (!countsDown) *tempoAtual = 0;
    caughtUpAt_ = service<Time>().now();
    counting_ = *canCount && !held;
    pace_ = countsDown ? -timeMultiplier : 1;
    const auto changeOfPace = [this] {
        catchUp();
        world().askForFrames();
    };
    // The time up to a change ran at the old pace.
    connect(this, &TempoRelogio::heldChanged, this, changeOfPace);
    connect(this, &TempoRelogio::timeMultiplierChanged, this, changeOfPace);
    connect(this, &TempoRelogio::countsDownChanged, this, changeOfPace);
    connect(this, &TempoRelogio::shownChanged, this, &TempoRelogio::catchUp);
    display();
}

double TempoRelogio::reading() const {
    if (!counting_) return *tempoAtual;
    return std::max(0.0, *tempoAtual + (service<Time>().now() - caughtUpAt_) * pace_);
}

void TempoRelogio::catchUp() {
    const bool ranOut = countsDown && counting_ && *tempoAtual > 0 && reading() <= 0;
    *tempoAtual = reading();
    caughtUpAt_ = service<Time>().now();
    counting_ = *canCount && !held;
    pace_ = countsDown ? -timeMultiplier : 1;
    display();
    setAlarm();
    // What watches the countdown looks in the frames that follow.
    if (ranOut) world().askForFrames();
}

void TempoRelogio::setAlarm() {
    if (!counting_ || pace_ == 0) return alarm_.stop();
    const double now = *tempoAtual;
    double next = 0;
    if (!shown && !countsDown) return alarm_.stop();
    if (!shown) {
        if (now <= 0) return alarm_.stop();
    } else if (countsDown) {
        // The next half second below, or 0.
        if (now <= 0) return alarm_.stop();
        next = std::max(0.0, std::ceil(now - kShownHalf) - kShownHalf);
        if (next >= now) next = std::max(0.0, next - 1);
        // The ring drains in steps too small to see one by one.
        if (*tempoMax > 0) {
            const double step = *tempoMax / kRingSteps;
            next = std::max(next, (std::ceil(now / step) - 1) * step);
        }
    } else {
        next = std::floor(now + kShownHalf) + kShownHalf;
    }
    const double delay = std::abs(next - now) / std::abs(pace_) + kPastTheChange;
    // The clock catches up at every step of a running loop; most of them leave the alarm where it was.
    const double ringsAt = caughtUpAt_ + delay;
    if (alarm_.isRunning() && std::abs(ringsAt - alarmAt_) < kPastTheChange) return;
    alarm_.stop();
    alarmAt_ = ringsAt;
    alarm_ = invokeQuietlyAfter(delay, [this] { catchUp(); });
}

void TempoRelogio::comecarTempo() {
    catchUp();
    *canCount = true;
    catchUp();
    world().askForFrames();
}

void TempoRelogio::pararTempo() {
    catchUp();
    *canCount = false;
    catchUp();
}

void TempoRelogio::onEnable() {
    listen(ManagerBase::LevelFail, [this](int) { pararTempo(); });
}

void TempoRelogio::onFixedUpdate() {
    catchUp();
}

void TempoRelogio::defineTempoMaximo(double novoTempoMax) {
    catchUp();
    *tempoAtual = novoTempoMax;
    *tempoMax = novoTempoMax;
    catchUp();
}

void TempoRelogio::TakeHit() {
    catchUp();
    *tempoAtual -= kSecondsLostByHit;
    catchUp();
}

void TempoRelogio::comprarTempo() {
    catchUp();
    *tempoAtual += kSecondsBought;
    catchUp();
}

void TempoRelogio::display() {
    timerTxt = formatTime(*tempoAtual);
    if (countsDown) barraTempo = *tempoMax > 0 ? std::clamp(*tempoAtual / *tempoMax, 0.0, 1.0) : 0;
}

}  // namespace solvira
