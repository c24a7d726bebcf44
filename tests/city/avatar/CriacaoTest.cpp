/*
 * Drives the character creation scene by taps and checks the random first look, the colour ring,
 * the style pager, the report and save on confirming, and the replayed tutorial. The fixture skips
 * the opening dialogue, so each test starts with the controls free. Choices are read back from
 * AvatarManager, where index 0 stands for hair and index 1 for skin.
 */
#include "city/avatar/older/CharacterReadyButton.h"
#include "city/avatar/older/ColorPicker.h"
#include "city/avatar/older/EscolheCabeloCriacao.h"
#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Reachability.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

class CriacaoTest : public AppTest {
protected:
    CriacaoTest() {
        launch("CriacaoPersonagem");
        tapWhenReady("SkipDialogButton");
    }

    AvatarManager& avatar() { return component<AvatarManager>(); }

    /// The ring's buttons in the order in which they vanish.
    std::vector<int> vanishingOrder(int picked) {
        ColorPicker& picker = component<ColorPicker>();
        QList<bool> before = picker.shown;
        std::vector<int> order;
        picker.onColorSelect(picked);
        EXPECT_TRUE(driver().waitUntil([&] {
            // Each poll is compared with the one before it, so buttons that vanish between the
            // same two polls are listed by number.
            for (int i = 0; i < before.size(); ++i) {
                if (before[i] && !picker.shown->value(i)) order.push_back(i);
            }
            before = picker.shown;
            return !picker.open;
        }));
        return order;
    }
};

TEST_F(CriacaoTest, ShowsTheRandomLookOfEachVisit) {
    QSet<QRgb> hairColors;
    for (int visit = 0; visit < 5; ++visit) {
        driver().loadScene("CriacaoPersonagem");
        EXPECT_EQ(avatar().outfit->hair.basic, avatar().getColor(BODY_PARTS::CABELO));
        EXPECT_EQ(avatar().outfit->skin, avatar().getColor(BODY_PARTS::PELE));
        hairColors.insert(avatar().outfit->hair.basic.rgb());
    }
    EXPECT_GT(hairColors.size(), 1);
}

TEST_F(CriacaoTest, TheRingClosesAroundTheChosenColourEvenWhenIncomplete) {
    tapWhenReady("figuraCabelo");
    driver().wait(2);
    // With seven buttons out, picking 2 clears the ring from the next one round, 3 to 6 and then 0
    // and 1, and the picked button goes last.
    EXPECT_EQ(vanishingOrder(2), (std::vector{3, 4, 5, 6, 0, 1, 2}));
    EXPECT_EQ(avatar().colorIndexes[0], 2);

    tapWhenReady("figuraCabelo");
    // After 0.45 seconds only buttons 0 to 2 are out. The ring closes over those three, and the
    // longer wait below shows that the rest do not come out afterwards.
    driver().wait(0.45);
    EXPECT_EQ(vanishingOrder(1), (std::vector{2, 0, 1}));
    driver().wait(2);
    EXPECT_FALSE(driver().find("color_3"));

    tapWhenReady("figuraPele");
    tapWhenReady("color_2");
    EXPECT_EQ(avatar().colorIndexes, (std::array{1, 2}));
}

TEST_F(CriacaoTest, NextStyleVisitsEveryStyleAndThePagerStopsAtItsEnds) {
    const int first = avatar().bodyIndexes[0];
    // Six steps through six styles end on the first one again, whichever random style the visit
    // began with.
    for (int step = 1; step <= 6; ++step) {
        tapWhenReady("trocarCabelo");
        EXPECT_EQ(avatar().bodyIndexes[0], (first + step) % 6);
    }

    auto& pager = component<EscolheCabeloCriacao>();
    for (int i = 0; i < 4; ++i) pager.novasOpcoes(1);
    EXPECT_FALSE(driver().canTap("setaDir"));
    tapWhenReady("cabelo_5");
    // Style 5 is highlighted at 1 on the last page. Back on the first page the chosen style is out
    // of view, so the highlight is -1.
    EXPECT_EQ(*pager.highLight, 1);
    for (int i = 0; i < 4; ++i) pager.novasOpcoes(-1);
    EXPECT_FALSE(driver().canTap("setaEsq"));
    EXPECT_TRUE(driver().canTap("cabelo_0"));
    EXPECT_EQ(*pager.highLight, -1);
}

TEST_F(CriacaoTest, ReadyReportsAndStoresTheLook) {
    // Offline, the event stays in the queue, where it is read below.
    service<Reachability>().setOnline(false);
    component<CharacterReadyButton>().mainLevel = "Home";
    // The style is the random one of this visit, so it must be noted before confirming leaves the
    // scene.
    const int style = avatar().bodyIndexes[0];
    for (const char* name : {"corCabelo_6", "corPele_1", "confirmar"}) tapWhenReady(name);
    awaitScene("Home");

    const auto& queue = EventsHandler::instance().eventsQueue;
    const auto event = std::ranges::find(queue, QString("personagem_custom"), &EventsDescriptor::eventName);
    ASSERT_NE(event, queue.end());
    EXPECT_EQ(DataDictionary(event->eventData)["skinColor"].toString(), "RGBA(0.733, 0.478, 0.322, 1.000)");
    EXPECT_GT(DataDictionary(event->eventData)["duration"].toDouble(), 0);

    const GameData& record = GeneralGameManager::instance().gameData.getGame("character_creation");
    EXPECT_EQ(record.GetData("bodyIndex_0", -1).toInt(), style);
    EXPECT_EQ(record.GetData("colorIndex_0", -1).toInt(), 6);
    EXPECT_EQ(record.GetData("colorIndex_1", -1).toInt(), 1);
}

TEST_F(CriacaoTest, TheTutorialReplaysFromTheHelp) {
    for (const char* name : {"helpButton", "reverTutorial", "SayDialogButton"}) tapWhenReady(name);
    // The replayed dialogue covers the controls until its last line has been tapped away.
    EXPECT_FALSE(driver().canTap("confirmar"));
    tapWhenReady("SayDialogButton");
    driver().wait(0.5);
    tapWhenReady("SayDialogButton");
    driver().wait(0.5);
    EXPECT_TRUE(driver().canTap("confirmar"));
    EXPECT_TRUE(driver().canTap("backButton"));
}

}  // namespace
}  // namespace solvira
