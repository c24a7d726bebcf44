#pragma once

#include "city/zen/garden/AreaZenManager.h"
#include "city/zen/model/ResourcesScriptableObject.h"
#include "core/save/GeneralGameManager.h"
#include "platform/Preferences.h"
#include "support/AppTest.h"
#include "support/driver/Legibility.h"

namespace solvira {

inline AreaZenData& zen() {
    return playerSave().areas.areaZen;
}

inline int stockOf(AreaZenRecurso kind) {
    return zen().recursos.quantidade(static_cast<int>(kind));
}

/// Gives the player this much of every resource, coins included.
inline void holdOfEverything(int amount) {
    zen().recursos.recursos.assign(ResourcesScriptableObject::instance().Resources.size(), amount);
    playerSave().carteira.SetData(amount);
}

inline void forgetTheGarden() {
    zen().cenas.clear();
    zen().decoracoes.clear();
    zen().hubUnlocked = false;
}

/// Records a decoration in a slot, as an earlier visit would have.
inline void plant(const QString& cena, int area, const DecoracoesAtuais& state) {
    const AreaZenCena& scene = *AreaZenScriptableObj::instance().GetAreaZenCena(cena);
    AreaZenSaveHandler::InicializaCena(scene);
    AreaZenSaveHandler::SalvaUmaDecoracao(scene, area, state);
}

class ZenTest : public AppTest {
protected:
    void SetUp() override { launch(); }

    /// Opens the garden as a player who has been through its tutorial.
    void openGarden() {
        for (const char* key : {"OnboardingAreaZen", "TutorialAreaZen", "PresenteAreaZen"}) {
            service<Preferences>().setInt(key, 1);
        }
        driver().loadScene("AreaZen_Quintal");
        driver().wait(1);
    }

    /// Taps the controls in turn, and requires every screen on the way to be legible.
    void tapThrough(const QStringList& names) {
        for (const QString& name : names) {
            tapWhenReady(name);
            driver().wait(1.5);
            EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty()) << "after " << name.toStdString();
        }
    }

    DecoracaoAreaZen& slot(int area) { return component<AreaZenManager>().slot(area); }
};

}  // namespace solvira
