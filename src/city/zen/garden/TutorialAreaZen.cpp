/*
 * Drives the tutorial's flowchart by messages and keeps its progress in three preference flags:
 * onboarding, icons and starter gift. At start it picks the whole tutorial, only the icons' part,
 * or nothing.
 */
#include "city/zen/garden/TutorialAreaZen.h"

#include "city/zen/garden/AreaZenManager.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

bool isSet(const char* key) {
    return service<Preferences>().getInt(key) != 0;
}

}  // namespace

bool TutorialAreaZen::due() {
    return !isSet(kOnboardingKey) || !isSet(kIconsKey);
}

void TutorialAreaZen::onEnable() {
    listen(DecoracaoAreaZen::OnDecorationClicked, [this](int) { DesejaLimpar(); });
}

void TutorialAreaZen::onStart() {
    // The variables are set before any message, so that the blocks it starts find them ready.
    flowchartTutorial->setVariable("Presente", isSet(kGiftKey));
    flowchartTutorial->setVariable("Onboarding", !isSet(kOnboardingKey));
    if (replay) {
        BtnAjuda();
    } else if (!isSet(kOnboardingKey)) {
        StartTutorial();
    } else if (!isSet(kIconsKey)) {
        EntendiBtn01();
    }
}

void TutorialAreaZen::PularTutorial() {
    bgTut3 = false;
    // Running blocks are stopped first, so that they do not go on beside the one that the message
    // starts.
    flowchartTutorial->stopAllBlocks();
    flowchartTutorial->send("PularTutorial");
}

void TutorialAreaZen::BtnAjuda() {
    if (isSet(kGiftKey)) {
        StartTutorial();
    } else {
        // Without the gift FinalizaOnboarding has not marked the onboarding as done, so the new
        // visit starts the tutorial by itself.
        scenes().load(AreaZenManager::kGardenScene);
    }
}

void TutorialAreaZen::Voltar() {
    if (!isSet(kOnboardingKey)) flowchartTutorial->send("VoltarBtn");
}

void TutorialAreaZen::FinalizaOnboarding() {
    if (!isSet(kGiftKey)) return;
    flowchartTutorial->setVariable("Onboarding", false);
    service<Preferences>().setInt(kOnboardingKey, 1);
    // The whole tutorial covers the icons too; without this the next visit would play that part.
    service<Preferences>().setInt(kIconsKey, 1);
}

void TutorialAreaZen::recarregareCena() {
    if (isSet(kGiftKey)) scenes().load(AreaZenManager::kGardenScene);
}

}  // namespace solvira
