#include "games/walking/market/tutorial/TutorialListaMercado.h"

#include "platform/Preferences.h"

namespace solvira {
namespace {

constexpr double kLingeringSeconds = 25;

}  // namespace

void TutorialListaMercado::onStart() {
    timed = visit->level != 1;
    // A skip that never reached the store must not cut this tutorial short.
    service<Preferences>().setInt(marketKey::kSkippedTutorial, 0);
}

void TutorialListaMercado::listaTutorial() {
    invokeAfter(kLingeringSeconds, [this] { indicador = true; });
}

void TutorialListaMercado::PularTutorial() {
    flowchartTutorial->stopAllBlocks();
    flowchartTutorial->send("PularTutorial");
    service<Preferences>().setInt(marketKey::kSkippedTutorial, 1);
}

}  // namespace solvira
