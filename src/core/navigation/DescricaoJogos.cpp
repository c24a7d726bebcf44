/*
 * Fills a description screen from the table row named after the active scene, then records that
 * scene as the previous screen. The row is read on awaking, before onStart() adjusts the screen
 * for a running first-run flow.
 */
#include "core/navigation/DescricaoJogos.h"

#include "core/menu/FirstRun.h"
#include "core/navigation/TransicaoFases.h"
#include "engine/Log.h"
#include "engine/Table.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"

namespace solvira {

void DescricaoJogos::onAwake() {
    try {
        const TableValue row = TableValue::load("descriptions/games.json").field(scenes().activeName());
        title = row["title"].as<QString>();
        text = row["text"].as<QString>();
        skill = row["skill"].as<QString>();
        accent = row["accent"].as<QString>();
        picture = row["picture"].as<QString>();
        playScene = row["playScene"].as<QString>();
        cenaJogo = row["cenaJogo"].as<QString>();
    } catch (const ContentError& error) {
        // Fields assigned before the error keep their new values and the rest their defaults, so
        // accent may still be "primary".
        contentWarning(error.what());
    }
}

void DescricaoJogos::onStart() {
    service<Preferences>().setText("previous_screen", scenes().activeName());
    if (FirstRun* firstRun = FirstRun::running()) {
        firstRun->BarraProgressoAtual();
        superiorSafeArea = false;
    }
}

void DescricaoJogos::ReverTutorial() {
    // Set before the scene change, so that the flag is already stored when the game scene loads.
    service<Preferences>().setInt("ReverTutorialJogo", 1);
    goToScene(cenaJogo);
}

}  // namespace solvira
