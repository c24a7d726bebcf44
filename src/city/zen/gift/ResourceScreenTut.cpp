/*
 * Gives the tutorial's starter gift in two taps on one box. The first tap fills resourceIcons from
 * starterGift(); the second goes to take(), which credits the same list, saves, and moves the
 * tutorial's flowchart on. Nothing happens unless showGift is set.
 */
#include "city/zen/gift/ResourceScreenTut.h"

#include "city/zen/garden/AreaZenManager.h"
#include "city/zen/garden/TutorialAreaZen.h"
#include "city/zen/gift/GiftSound.h"
#include "city/zen/model/ResourcesScriptableObject.h"
#include "city/zen/model/ZenStock.h"
#include "core/save/GeneralGameManager.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

constexpr int kStarterQuantity = 2;

std::vector<ResourceDrop> starterGift() {
    std::vector<ResourceDrop> drops;
    for (const AreaZenRecurso kind : {AreaZenRecurso::Agua, AreaZenRecurso::Madeira}) {
        const Resource* entry = ResourcesScriptableObject::instance().find(kind);
        // A kind that the catalogue lacks is left out, so the gift can hold fewer than two drops.
        if (entry) drops.push_back({*entry, kStarterQuantity});
    }
    return drops;
}

}  // namespace

void ResourceScreenTut::ClickInteraction() {
    if (!showGift) return;
    if (showResource) return take();
    showResource = true;
    playGiftSound();
    QVariantList icons;
    for (const ResourceDrop& drop : starterGift()) icons << drop.resource.shown(drop.quantity);
    resourceIcons = icons;
}

void ResourceScreenTut::take() {
    showGift = false;
    Preferences& preferences = service<Preferences>();
    // A kGiftKey other than 0 means the gift was credited before; a repeat then skips the stock
    // and still sends the flowchart on.
    if (preferences.getInt(TutorialAreaZen::kGiftKey) == 0) {
        for (const ResourceDrop& drop : starterGift()) creditResource(drop.resource, drop.quantity);
        preferences.setInt(TutorialAreaZen::kGiftKey, 1);
        // The preference reaches the disk by itself, and must not get there without the resources.
        GeneralGameManager::instance().saveData();
        AreaZenManager::AtualizarRecursos();
    }
    flowchartTutorial->setVariable("Presente", true);
    flowchartTutorial->send("MostraIcones2");
}

}  // namespace solvira
