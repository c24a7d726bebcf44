/*
 * Starts the tutorial while its preference is 1, and frees the buttons when it is skipped or the
 * component is disabled.
 */
#include "training/daily/panel/DesafioDiarioTutorial.h"

#include "platform/Preferences.h"

namespace solvira {
namespace {

constexpr auto kPendingKey = "DesafioTut";
constexpr double kHouseButtonsDelay = 0.15;

}  // namespace

void DesafioDiarioTutorial::CallTutorial() {
    // The default of 1 makes the tutorial play for a player who has nothing stored yet.
    if (flowchart && service<Preferences>().getInt(kPendingKey, 1) == 1) flowchart->send("AtivouDesafios");
}

void DesafioDiarioTutorial::challengeDesactiveBnts(bool active) {
    invokeAfter(kHouseButtonsDelay, [this, active] { bntsHouse = active; });
}

void DesafioDiarioTutorial::jumpTutorial() {
    freeButtons();
    service<Preferences>().setInt(kPendingKey, 0);
    if (flowchart) flowchart->stopAllBlocks();
}

void DesafioDiarioTutorial::freeButtons() {
    // A delayed challengeDesactiveBnts could otherwise lock `bntsHouse` again afterwards.
    cancelInvokes();
    checks = false;
    backBtn = true;
    bntsHouse = true;
    bntsChalleng = true;
}

}  // namespace solvira
