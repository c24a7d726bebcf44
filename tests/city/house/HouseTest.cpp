/*
 * Drives the house scenes with taps on named items and screen points, then checks component state,
 * visible text and the scene that follows. The scene tests begin at the launch in SetUp and share
 * one probe that walks the avatar, pauses and resumes, so running it after a dialog or panel shows
 * that input is free again. The last test needs no scene and feeds JSON text straight to a
 * collection.
 */
#include "city/house/Leitor_Remedio.h"
#include "city/house/PlayerAttributes_Display.h"
#include "city/house/PlayerColissionHouse.h"
#include "city/house/Waypoint_Moviment.h"
#include "core/save/GeneralGameManager.h"
#include "support/AppTest.h"
#include "support/driver/Legibility.h"
#include "training/daily/BlockGameUsageInfo.h"

namespace solvira {
namespace {

class House : public AppTest {
protected:
    void SetUp() override { launch("Casa 3").wait(1); }

    void expectWalksAndPauses() {
        driver().wait(1);
        driver().tap(QPointF(700, 1500));
        driver().wait(3);
        // Compared by distance, so the avatar may stop up to 0.11 short of the spot under the
        // tapped pixel.
        EXPECT_LT(QLineF(component<Waypoint_2>().position, {1.6, -5.4}).length(), 0.11);
        driver().tap("pauseButton");
        driver().wait(0.5);
        EXPECT_TRUE(driver().showsText("Sair da casa"));
        tapWhenReady("resumeButton");
    }
};

TEST_F(House, TheAvatarWalksOnlyOnTheFloorAndTheCatToItsNearestSpot) {
    const QPointF start = component<Waypoint_2>().position;
    driver().tap(QPointF(540, 850));
    driver().wait(3);
    EXPECT_EQ(*component<Waypoint_2>().position, start);
    expectWalksAndPauses();
    driver().wait(2);
    EXPECT_EQ(*component<Waypoint_Moviment>().position, QPointF(1.2, -6.6));
}

TEST_F(House, TheDoorAsksAboutTheMarketAndANoLeavesThePlayerFree) {
    driver().tap("passageMercado");
    tapWhenReady("marketQuestionNo");
    expectWalksAndPauses();

    // With endTime at 9 the door tap leaves menuConfirma false even after five seconds; with 24
    // the same passage asks its question again.
    BlockGameUsageInfo::instance().endTime = 9;
    driver().tap("passageMercado");
    driver().wait(5);
    EXPECT_FALSE(component<PlayerColissionHouse>().menuConfirma);

    BlockGameUsageInfo::instance().endTime = 24;
    driver().tap(driver().areaOf("passageMercado").topLeft() + QPointF(125, 60));
    tapWhenReady("marketQuestionYes");
    awaitScene("DescricaoMercado");
}

TEST_F(House, TheBedroomHoldsTheMedicationListAndLeadsBack) {
    driver().tap("passageQuarto");
    awaitScene("Casa_Quarto");
    tapWhenReady("passageRemedio");
    ASSERT_TRUE(driver().waitUntil([this] { return driver().showsText("2000000000015"); }));
    tapWhenReady("medicationOk");
    expectWalksAndPauses();
    driver().tap("passageSala");
    awaitScene("Casa 3");
    tapWhenReady("townButton");
    awaitScene("Casa");
}

TEST_F(House, TheAvatarShowsItsBarsOnlyWhenTappedAndAnObjectDescribesItself) {
    for (auto& level : playerSave().jardim.levels) level.stars = 3;
    driver().tap("avatarButton");
    driver().wait(1);
    // Three stars on each garden level fill the third bar to 1 and leave the other five at 0.
    EXPECT_THAT(*component<PlayerAttributes_Display>().fills, testing::ElementsAre(0, 0, 1, 0, 0, 0));
    EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty());
    driver().tap("attributesOk");
    expectWalksAndPauses();
    EXPECT_FALSE(component<PlayerAttributes_Display>().showAttributes);

    driver().tap("objectCesto");
    tapWhenReady("descriptionYes");
    awaitScene("DescricaoGatinhos");
}

TEST(RemedyCollection, TakesWhatItCanFromAnyText) {
    // Entries count even when fields are missing or they are no objects: an object, an empty
    // object and a bare 3 make 3. An object in place of the list, an array at the root and cut-off
    // text each give 0.
    const std::pair<const char*, size_t> cases[] = {{R"({"remedios": [{"nome": "A", "barcode": 12}, {}, 3]})", 3},
                                                    {R"({"remedios": {}})", 0},
                                                    {"[1]", 0},
                                                    {"{", 0}};
    for (const auto& [text, count] : cases) {
        RemedyCollection collection;
        collection.loadFromJson(text);
        ASSERT_EQ(collection.remedies.size(), count) << text;
        if (count > 0) {
            // The JSON holds the number 12, which has to arrive as text.
            EXPECT_EQ(collection.remedies[0].barcode, "12");
        }
    }
}

}  // namespace
}  // namespace solvira
