#include "games/puzzles/origami/OrigamiUi.h"

#include <algorithm>

#include "engine/Table.h"
#include "engine/Time.h"
#include "games/puzzles/origami/OrigamiScore.h"
#include "games/puzzles/origami/OrigamiSounds.h"
#include "training/level/TimeFormat.h"

namespace solvira {

void OrigamiUi::LoadData(const OrigamiLevel& level, int fase) {
    tempoLimite_ = level.tempoLimite;
    origamisColetar = level.origamisColetar;
    addTempo = table<DificuldadeOrigami>().addTempo;
    limiteCortar = rowCutsOf(fase);
    setTempo(tempoLimite_);
    playing_ = true;
}

void OrigamiUi::finish() {
    playing_ = false;
}

void OrigamiUi::onFixedUpdate() {
    if (!playing_ || cutting || pausetut) return;
    setTempo(tempo_ - Time::kFixedStep);
    if (tempo_ <= 0) timeRanOut();
}

void OrigamiUi::setTempo(double secondsLeft) {
    tempo_ = std::max(0.0, secondsLeft);
    tempoTxt = formatTime(tempo_);
    barraTempo = std::min(1.0, std::ceil(tempo_) / tempoLimite_);
}

void OrigamiUi::AddTempo() {
    if (!playing_ || limiteAddTempo == 0) return;
    limiteAddTempo -= 1;
    setTempo(tempo_ + addTempo);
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
