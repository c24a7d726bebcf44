#include "games/puzzles/origami/OrigamiUi.h"

#include <algorithm>
#include <cmath>

#include "engine/Table.h"
#include "engine/Time.h"
#include "games/puzzles/origami/OrigamiScore.h"
#include "games/puzzles/origami/OrigamiSounds.h"
#include "training/level/TimeFormat.h"

namespace solvira {

namespace {

/// An alarm a little after the change, so that the reading has passed it.
constexpr double kPastTheChange = 1e-6;

/// The whole seconds that the text and the bar show: the nearest, as the text of every game's clock rounds them.
long shownSeconds(double secondsLeft) {
    return std::lrint(std::max(secondsLeft, 0.0));
}

}  // namespace

void OrigamiUi::onAwake() {
    caughtUpAt_ = service<Time>().now();
    // The time up to a pause ran, and the time up to its end stood still.
    connect(this, &OrigamiUi::cuttingChanged, this, &OrigamiUi::catchUp);
    connect(this, &OrigamiUi::pausetutChanged, this, &OrigamiUi::catchUp);
}

double OrigamiUi::tempo() const {
    return running_ ? std::max(0.0, tempo_ - (service<Time>().now() - caughtUpAt_)) : tempo_;
}

void OrigamiUi::catchUp() {
    setTempo(tempo());
    caughtUpAt_ = service<Time>().now();
    running_ = playing_ && !cutting && !pausetut;
    if (!running_ || tempo_ <= 0) alarm_.stop();
    if (!running_) return;
    if (tempo_ <= 0) return timeRanOut();
    // What shows changes once a second, half a second before each whole one, and last when the time runs out.
    const long shown = shownSeconds(tempo_);
    const double next = shown > 0 ? static_cast<double>(shown) - 0.5 : 0;
    const double ringsAt = caughtUpAt_ + tempo_ - next + kPastTheChange;
    // A running loop catches up at every step; most of them leave the alarm where it was.
    if (alarm_.isRunning() && std::abs(ringsAt - alarmAt_) < kPastTheChange) return;
    alarm_.stop();
    alarmAt_ = ringsAt;
    alarm_ = invokeQuietlyAfter(ringsAt - caughtUpAt_, [this] { catchUp(); });
}

void OrigamiUi::LoadData(const OrigamiLevel& level, int fase) {
    tempoLimite_ = level.tempoLimite;
    origamisColetar = level.origamisColetar;
    addTempo = table<DificuldadeOrigami>().addTempo;
    limiteCortar = rowCutsOf(fase);
    catchUp();
    setTempo(tempoLimite_);
    playing_ = true;
    catchUp();
}

void OrigamiUi::finish() {
    setTempo(tempo());
    caughtUpAt_ = service<Time>().now();
    playing_ = running_ = false;
    alarm_.stop();
}

void OrigamiUi::onFixedUpdate() {
    // While the loop runs anyway, the text and bar follow every step, as the alarm would.
    if (running_) catchUp();
}

void OrigamiUi::setTempo(double secondsLeft) {
    tempo_ = std::max(0.0, secondsLeft);
    tempoTxt = formatTime(tempo_);
    // The same seconds as the text, so that the two change together and the loop wakes once a second for both.
    barraTempo = std::min(1.0, static_cast<double>(shownSeconds(tempo_)) / tempoLimite_);
}

void OrigamiUi::AddTempo() {
    if (!playing_ || limiteAddTempo == 0) return;
    limiteAddTempo -= 1;
    catchUp();
    setTempo(tempo_ + addTempo);
    catchUp();
    OrigamiSounds::play(OrigamiSounds::MoreTime);
}

void OrigamiUi::RemoverLinhas() {
    if (!playing_ || cutting || limiteCortar == 0) return;
    limiteCortar -= 1;
    cutting = true;
    board->Pause();
}

void OrigamiUi::OpacidadeOrigami(int row) {
    if (cutting) chosenRow = row;
}

void OrigamiUi::RemoverOrigamis() {
    if (chosenRow < 0) return;
    board->collectRow(chosenRow);
    OrigamiSounds::play(OrigamiSounds::Cut);
    RetornaBtnsAcoes();
    rowWasCut();
}

void OrigamiUi::cancelCut() {
    if (!cutting) return;
    limiteCortar += 1;
    RetornaBtnsAcoes();
}

void OrigamiUi::RetornaBtnsAcoes() {
    cutting = false;
    chosenRow = -1;
    board->Unpause();
}

}  // namespace solvira
