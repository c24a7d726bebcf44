#pragma once

#include "core/localization/ZorvelaManager.h"
#include "engine/Component.h"
#include "engine/text/Phrases.h"

namespace solvira {

/// The tree shows phrases and Zorvela strings side by side. While its scene is open, Zorvela therefore speaks the
/// language of the options rather than the device's.
class TreeLanguage : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onEnable() override {
        ZorvelaManager::Initialize();
        previous_ = ZorvelaManager::GetCurrentLanguageIndex();
        ZorvelaManager::SetLanguage(ZorvelaManager::indexOf(service<Phrases>().language()));
    }

    void onDisable() override { ZorvelaManager::SetLanguage(previous_); }

private:
    int previous_ = ZorvelaManager::kDeviceLanguage;
};

}  // namespace solvira
