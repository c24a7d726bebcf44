/*
 * Goes through the customization screen as a player would and checks the events it reports, the
 * look it saves, the daily task it completes, its scrolling arrows and its tutorial. The fixture
 * launches the app, goes offline and marks the tutorial as not needed. Tests then call open, tap
 * named tiles and colours, and leave by a button. Leaving is the step that compares the looks, so
 * events and task are checked only after it.
 */
#include "city/avatar/customization/ChangeReport.h"
#include "city/avatar/customization/CustomizacaoManager.h"
#include "city/avatar/customization/TutorialCustom.h"
#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Reachability.h"
#include "platform/Preferences.h"
#include "support/AppTest.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {
namespace {

class CustomizacaoTest : public AppTest {
protected:
    CustomizacaoTest() {
        launch();
        // Offline, the events stay in the queue where a test can read them.
        service<Reachability>().setOnline(false);
        // At 0 this key keeps the tutorial from starting when the screen opens. The test of the
        // tutorial removes it again before it opens the scene.
        preferences().setInt("CidadeTut", 0);
    }

    static Preferences& preferences() { return service<Preferences>(); }

    void open() {
        driver().loadScene("CustomizacaoPers");
        driver().wait(1);
    }

    void tapAll(const QStringList& names) {
        for (const QString& name : names) tapWhenReady(name);
    }

    static QStringList avatarEvents() {
        QStringList names;
        for (const EventsDescriptor& event : EventsHandler::instance().eventsQueue) {
            if (!event.eventName.startsWith("avatar_")) continue;
            // Each event carries its name a second time in its data, and the two must agree.
            EXPECT_EQ(DataDictionary(event.eventData)["event_name"].toString(), event.eventName);
            names.append(event.eventName);
        }
        return names;
    }

    static DaySlot& openTheDailyTask() {
        DesafioDiarioManager& daily = DesafioDiarioManager::ensure();
        // The day's tasks are fixed rather than drawn, so that Personagem is among them. The slot
        // is returned by reference, and a test that holds on to it sees the task close.
        daily.runDayLogic({ChallengeType::Personagem, ChallengeType::Rostos, ChallengeType::Imas});
        return *daily.slotOf("Personagem");
    }
};

TEST_F(CustomizacaoTest, ChoicesAreReportedSavedAndSurviveARestart) {
    open();
    tapAll({"item_0", "cor_1", "aba_cabelo", "item_1", "cor_2", "aba_barba", "item_2", "cor_4", "aba_camisa", "item_1",
            "aba_calca", "item_2", "aba_oculos", "item_1", "aba_chapeu", "item_2", "pronto"});
    awaitScene("Home");

    // The report has its own order, not that of the taps: the beard was chosen before the shirt
    // but comes last. Sex and skin tone are separate entries, while hair and beard carry their
    // colour in the same name, as in cabelo1_ruivo.
    EXPECT_EQ(avatarEvents(), QStringList({"avatar_custom", "avatar_tipo_mas", "avatar_pele_medio",
                                           "avatar_cabelo1_ruivo", "avatar_camisa1", "avatar_calca2", "avatar_oculos1",
                                           "avatar_chapeu2", "avatar_barba2_branco"}));
    const CustomizacaoData& copy = GeneralGameManager::instance().gameData.personagem.customizacao;
    EXPECT_EQ(copy.sexo, "Masculino");
    EXPECT_EQ(copy.cabeloFacial, 2);

    // After a restart the look can only come from what was stored, so this checks each number of
    // it and not just the two read from the save above.
    driver().restart("CustomizacaoPers");
    driver().frame();
    EXPECT_EQ(component<CustomizacaoManager>().avatarManager->look(), (Look{.sexo = Look::kMale,
                                                                            .corPele = TomPele::medio,
                                                                            .numCabelo = 1,
                                                                            .numColor = 2,
                                                                            .numCamisa = 1,
                                                                            .numCalca = 2,
                                                                            .numFaceHair = 2,
                                                                            .numFaceHairCor = 4,
                                                                            .numOculos = 1,
                                                                            .numAcessCab = 2}));
}

TEST_F(CustomizacaoTest, LeavingWithTheSameLookIsNoChange) {
    openTheDailyTask();
    open();
    // The first hair colour is a change and the second puts the old one back. What counts is the
    // look on leaving, not whether something was tapped on the way.
    tapAll({"item_1", "aba_cabelo", "cor_0", "cor_4", "backButton"});
    awaitScene("Home");
    EXPECT_TRUE(avatarEvents().isEmpty());
    EXPECT_TRUE(DesafioDiarioManager::instance()->slotOf("Personagem")->active());
}

TEST_F(CustomizacaoTest, ANewLookCompletesTheDailyTaskBeforeLeaving) {
    const DaySlot& task = openTheDailyTask();
    open();
    tapAll({"cor_2", "pronto"});
    // The task closes as soon as the new look is confirmed, but the scene stays until its message
    // is acknowledged.
    driver().wait(1);
    EXPECT_EQ(driver().scene(), "CustomizacaoPers");
    EXPECT_FALSE(task.active());

    tapWhenReady("tarefaConcluidaOk");
    awaitScene("Home");
    EXPECT_EQ(DesafioDiarioManager::instance()->GetTimesDone("Personagem"), 1);
}

TEST_F(CustomizacaoTest, AnArrowMovesOneTileATapAndToTheEndWhenHeld) {
    open();
    tapAll({"aba_camisa", "setaDireita"});
    driver().wait(1);
    // Three tiles fit at a time. One tap moves the view from tiles 0 to 2 on to 1 to 3, holding
    // the arrow runs it to 3 to 5, and one tap back gives 2 to 4.
    EXPECT_TRUE(driver().canTap("item_3"));
    EXPECT_FALSE(driver().canTap("item_4"));

    driver().press(driver().areaOf("setaDireita").center());
    driver().wait(2);
    driver().release();
    EXPECT_TRUE(driver().canTap("item_5"));
    EXPECT_FALSE(driver().canTap("setaDireita"));

    tapWhenReady("setaEsquerda");
    driver().wait(2);
    EXPECT_TRUE(driver().canTap("item_2"));
    EXPECT_FALSE(driver().canTap("item_5"));
}

TEST_F(CustomizacaoTest, TheTutorialLeadsANewPlayerThroughTheScreen) {
    preferences().remove("CidadeTut");
    open();
    // The stored step follows the player: 2 once the screen is open, 3 after the first choice and
    // 0 when the tutorial is over. Finishing it also sets GatinhosTut to 1.
    EXPECT_EQ(preferences().getInt("CustomTut"), 2);
    EXPECT_FALSE(driver().canTap("pronto"));
    tapWhenReady("item_1");
    EXPECT_EQ(preferences().getInt("CustomTut"), 3);
    tapAll({"cor_0", "aba_cabelo"});

    driver().wait(11);
    tapWhenReady("item_1");
    // The tap on item_1 starts the hint's delay afresh. It is still absent after 4 seconds and
    // there after 6, so the delay ends between the two.
    driver().wait(4);
    EXPECT_FALSE(driver().showsText("toque em Pronto")) << "a choice puts off the last hint";
    driver().wait(2);
    EXPECT_TRUE(driver().showsText("toque em Pronto"));
    EXPECT_TRUE(driver().canTap("pronto"));
    tapWhenReady("item_2");
    EXPECT_EQ(preferences().getInt("CustomTut"), 0);
    EXPECT_EQ(preferences().getInt("GatinhosTut"), 1);

    component<CustomizacaoManager>().VerificaMudanca("Casa");
    awaitScene("Home");
}

TEST_F(CustomizacaoTest, TheTutorialCanBeReplayedAndSkipped) {
    open();
    tapAll({"aba_oculos", "helpbtn", "item_0", "SkipDialogButton"});
    driver().wait(2);
    // The choice made during the replay outlives the skip, and the beard tab is open because the
    // look is now a man's.
    EXPECT_TRUE(storedLook().isMale());
    EXPECT_TRUE(driver().canTap("aba_barba"));
    EXPECT_FALSE(component<TutorialCustom>().indicador1);
    // Skipping a replay does not write the key that a finished first tutorial sets.
    EXPECT_FALSE(preferences().has("GatinhosTut"));
}

TEST(ChangeReportTest, NamesOnlyColoursThatApply) {
    // Entry 3 is the hair. Colour 9 has no name, so the entry ends after the style number.
    EXPECT_EQ(changeReport({.numCabelo = 3, .numColor = 9})[3], "avatar_cabelo3");
    // The default look is a woman's, so a beard number adds no entry and the hat stays last. For a
    // man without a beard the entry is there, but the colour is dropped.
    EXPECT_EQ(changeReport({.numFaceHair = 1}).last(), "avatar_chapeu0");
    EXPECT_EQ(changeReport({.sexo = Look::kMale, .numFaceHairCor = 2}).last(), "avatar_barba0");
}

}  // namespace
}  // namespace solvira
