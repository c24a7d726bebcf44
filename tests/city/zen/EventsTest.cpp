/*
 * Checks how a seasonal event, published as JSON in a remote value, shows in the hub, on the home
 * screen and in the corn that wins bring. The record tests call the parser directly; the others
 * publish a value, set the clock and open a scene, in that order, because the scene shows the
 * state it finds. Past events and the last announcement outlive the remote value, in the garden's
 * save and in the preferences.
 */
#include "city/zen/ZenTest.h"
#include "city/zen/events/AZEventoHandler.h"
#include "cloud/Cloud.h"
#include "cloud/embedded/EmbeddedCloud.h"
#include "engine/Clock.h"
#include "engine/Reachability.h"
#include "engine/text/Phrases.h"
#include "support/FacesBot.h"

namespace solvira {
namespace {

// Dates are day first, with or without a leading zero: 10 June to 5 July.
constexpr const char* kFesta =
    R"({"eventoAtual": "Festa Junina", "eventoAtualDataInicio": "10/06/2027", "eventoAtualDataFim": "5/7/2027"})";

void setDay(int month, int day) {
    service<Clock>().set(QDateTime({2027, month, day}, {10, 0}));
}

void publish(const QString& value) {
    EmbeddedCloud::of(service<Cloud>()).publishRemoteValue("evento_atual_az", value);
}

// The first day counts from 0:00, while the end day is already outside: 4 July at 23:59 is in, 5
// July at 0:01 is out.
TEST(ZenEventRecord, RunsUntilItsEndDayBegins) {
    const AZEventoAtual event = AZEventoAtual::parse(kFesta).value();
    EXPECT_FALSE(event.eventoEmAndamento(QDateTime({2027, 6, 9}, {23, 59})));
    EXPECT_TRUE(event.eventoEmAndamento(QDateTime({2027, 6, 10}, {0, 0})));
    EXPECT_TRUE(event.eventoEmAndamento(QDateTime({2027, 7, 4}, {23, 59})));
    EXPECT_FALSE(event.eventoEmAndamento(QDateTime({2027, 7, 5}, {0, 1})));
}

TEST(ZenEventRecord, AMalformedValueIsNoEvent) {
    // Broken JSON, roots that are no object, a name that is no text, an unknown key and missing
    // dates all give no event.
    for (const char* value :
         {"{", "[]", "7", R"({"eventoAtual": 3})", R"({"currentEvento": ""})", R"({"eventoAtual": "Festa Junina"})"}) {
        EXPECT_FALSE(AZEventoAtual::parse(value)) << value;
    }
    // Name and end date are valid here, so only the start date can cause the refusal. June has no
    // 31st, for one.
    for (const char* date : {"31/6/2027", "2027-06-10", "1/6", "a/6/2027", "1/6/99999", "1/6/-5"}) {
        EXPECT_FALSE(AZEventoAtual::make("Festa Junina", date, "1/7/2027")) << date;
    }
}

class ZenEventTest : public ZenTest {
protected:
    void openHub() {
        driver().loadScene("AreaZen_Hub");
        driver().wait(1);
        EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty());
    }

    // Not a plain query: showing the home pieces can unlock the hub and records the announcement,
    // so a second call may answer differently.
    bool isAnnounced() {
        showTestScene("city/zen/HomePieces.qml");
        driver().wait(1);
        return driver().canTap("eventVisit");
    }
};

TEST_F(ZenEventTest, TheHubFollowsAnEventFromComingToPast) {
    publish(kFesta);
    // Carnaval is saved with a decorated area but is never offered: the one past event found at
    // the end is the fair.
    zen().AddCena("Carnaval", true);
    zen().InicializaCena("Carnaval", {"Mascara"}, true);
    zen().UpdateDecoracaoCena("Carnaval", "Mascara", 0, 0, 0, AreaZenData::kAreaDecorada);
    zen().hubUnlocked = true;
    holdOfEverything(4);

    setDay(6, 1);
    openHub();
    EXPECT_TRUE(driver().showsText("começa no dia 10 de junho."));
    EXPECT_FALSE(driver().find("openEvent"));
    EXPECT_FALSE(driver().find("pastEvent0"));

    setDay(6, 20);
    openHub();
    EXPECT_TRUE(driver().showsText("Festa Junina 2027"));
    EXPECT_TRUE(driver().showsText("De 10 de junho até a véspera de 5 de julho."));
    // The open hub must change language within a frame, without being loaded again.
    service<Phrases>().setLanguage(Language::English);
    driver().frame();
    EXPECT_TRUE(driver().showsText("From 10 June until the day before 5 July."));
    service<Phrases>().setLanguage(Language::Portuguese);
    tapThrough({"openEvent", "slot2", "decoration0", "zenConfirm", "backButton"});
    awaitScene("AreaZen_Hub");
    // The decoration used up the 4 corn handed out above.
    EXPECT_EQ(stockOf(AreaZenRecurso::Milho), 0);
    EXPECT_FALSE(driver().find("pastEvent0"));

    setDay(8, 1);
    service<Reachability>().setOnline(false);
    openHub();
    EXPECT_FALSE(driver().find("pastEvent0"));
    service<Reachability>().setOnline(true);
    // The past event is still listed with an unreadable remote value, so it comes from the save.
    // Being offline hides it all the same.
    publish("{broken");
    openHub();
    EXPECT_FALSE(driver().find("pastEvent1"));
    tapWhenReady("pastEvent0");
    awaitScene("AreaZen_FestaJunina");
    EXPECT_EQ(*slot(2).modeloAtual, "zen/art/decor/bonfire-0");
}

TEST_F(ZenEventTest, AnEventIsAnnouncedOnceToWhoeverHasEarnedTheHub) {
    publish(kFesta);
    setDay(6, 20);
    EXPECT_FALSE(isAnnounced());

    // Fills the eight slots of the garden; the hub is then unlocked by the home screen, with no
    // visit to the garden.
    for (int area = 0; area < 8; ++area) plant("Quintal", area, {0, 0, "Flores"});
    EXPECT_TRUE(isAnnounced());
    EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty());
    EXPECT_TRUE(zen().hubUnlocked);
    EXPECT_EQ(service<Preferences>().getText("ultimo_evento_az"), "Festa Junina 2027");
    EXPECT_FALSE(isAnnounced());

    setDay(8, 1);
    EXPECT_FALSE(isAnnounced());
    // The default "unset" tells a cleared text from a missing key.
    EXPECT_EQ(service<Preferences>().getText("ultimo_evento_az", "unset"), "");
}

TEST_F(ZenEventTest, AnUnreadablePickupDateEndsWithTheDay) {
    service<Preferences>().setInt("DailyCollectedEventResource", 3);
    service<Preferences>().setText("LastCollectEventResourceDate", "6/20/2027 9:00:00 AM");
    // The count survives the first reading and is gone on 2 March, so a date that cannot be read
    // costs the player nothing that day.
    EXPECT_EQ(AZEventoHandler::DailyCollectedResources(), 3);
    setDay(3, 2);
    EXPECT_EQ(AZEventoHandler::DailyCollectedResources(), 0);
}

using ZenPickupTest = FacesBot;

TEST_F(ZenPickupTest, WinsDropCornUpToTheDailyLimit) {
    publish(kFesta);
    setDay(6, 30);
    zen().hubUnlocked = true;
    // Each win brings 2 until the day's 6 are reached; the fourth brings none. The next day starts
    // a new count, hence 6 + 2 = 8 below.
    for (const int expected : {2, 4, 6, 6}) {
        winLevel(2);
        EXPECT_EQ(stockOf(AreaZenRecurso::Milho), expected);
    }
    setDay(7, 1);
    winLevel(2);
    EXPECT_TRUE(driver().waitUntil([this] { return driver().showsText("Milho: 8"); }));
    EXPECT_TRUE(driver().waitUntil([this] { return !driver().find("eventCounter"); }));
}

}  // namespace
}  // namespace solvira
