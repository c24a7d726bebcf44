#include "training/level/TempoRelogio.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/World.h"
#include "training/level/ManagerBase.h"
#include "training/level/TimeFormat.h"

namespace solvira {
namespace {

constexpr double kSecondsLostByHit = 5;
constexpr double kSecondsBought = 10;

}  // namespace

void TempoRelogio::onAwake() {
    if (!countsDown) *tempoAtual = 0;
    connect(this, &TempoRelogio::heldChanged, this, [] { world().askForFrames(); });
}

void TempoRelogio::comecarTempo() {
    *canCount = true;
    world().askForFrames();
}

void TempoRelogio::onEnable() {
    listen(ManagerBase::LevelFail, [this](int) { pararTempo(); });
}

void TempoRelogio::onFixedUpdate() {
    if (*canCount && !held) {
        const double step = countsDown ? -Time::kFixedStep * timeMultiplier : Time::kFixedStep;
        *tempoAtual = std::max(0.0, *tempoAtual + step);
    }
    display();
}

void TempoRelogio::defineTempoMaximo(double novoTempoMax) {
    *tempoAtual = novoTempoMax;
    *tempoMax = novoTempoMax;
    display();
}

void TempoRelogio::TakeHit() {
    *tempoAtual -= kSecondsLostByHit;
}

void TempoRelogio::comprarTempo() {
    *tempoAtual += kSecondsBought;
}

void TempoRelogio::display() {
    timerTxt = formatTime(*tempoAtual);
    if (countsDown) barraTempo = *tempoMax > 0 ? std::clamp(*tempoAtual / *tempoMax, 0.0, 1.0) : 0;
}

}  // namespace solvira
