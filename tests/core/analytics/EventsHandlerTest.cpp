/*
 * Follows analytics events from newEvent() through the handler's queue and the encrypted pool file
 * to the cloud's list of sent events. An event waits for a frame before it goes anywhere; offline
 * it stays in the pool, from which the next launch takes it up. The calls to frame() and wait()
 * are therefore part of what is tested, and adding or dropping one changes what a check sees.
 */
#include "core/analytics/EventsHandler.h"

#include "cloud/Cloud.h"
#include "cloud/CloudAnalytics.h"
#include "core/analytics/EventsTransitions.h"
#include "core/save/FileEncryption.h"
#include "core/save/RecordJson.h"
#include "core/save/SaveFile.h"
#include "engine/Reachability.h"
#include "engine/stage/Scenes.h"
#include "platform/Files.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Analytics : public AppTest {
protected:
    Analytics() { launch(); }
    static const QList<AnalyticsEvent>& sent() { return service<Cloud>().analytics().sentEvents(); }
    static QString poolPath() { return service<Files>().path("innerdata/event_pool.json"); }
    // Reads and deciphers the file anew at each call, so it shows what a kill at that moment would
    // leave behind. The file must exist by then.
    static QString pool() { return FileEncryption::Decrypt(Files::read(poolPath()).value(), savePassPhrase()); }
};

TEST_F(Analytics, ParametersArriveAsText) {
    EventsHandler::instance().newEvent("Game_Start", {{"time", 2.5}, {"training", true}, {"none", {}}, {"level", 3}});
    EXPECT_TRUE(sent().empty()) << "it goes out after the frame in hand";
    driver().frame();
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(sent()[0].name, "game_start");
    // Values become text in a fixed form: 2.5 has a decimal comma and true a capital. The null
    // parameter is left out, and the lower-cased event name is added at the end.
    EXPECT_THAT(sent()[0].params, ElementsAre(Pair("time", "2,5"), Pair("training", "True"), Pair("level", "3"),
                                              Pair("event_name", "game_start")));
}

TEST_F(Analytics, OfflineEventsSurviveARestartAndLeaveThePoolOneASecond) {
    service<Reachability>().setOnline(false);
    EventsHandler::instance().newEvent("first", {{"time", 1.5}});
    EventsHandler::instance().newEvent("second");
    driver().frame();
    driver().frame();
    world().addPersistent<EventsHandler>();
    EXPECT_TRUE(pool().contains("first")) << "a duplicate handler must not write its empty queue";

    driver().restart({});
    EventsHandler::instance().newEvent("third");
    driver().frame();
    // The stored events go before the new one, and only one leaves in the first frame. "third"
    // therefore comes out last, about two seconds later.
    ASSERT_EQ(sent().size(), 1);
    EXPECT_THAT(sent()[0].params, ElementsAre(Pair("time", "1,5"), Pair("event_name", "first")));
    EXPECT_FALSE(pool().contains("first")) << "a kill now must not send it again";
    EXPECT_TRUE(pool().contains("second"));

    // Slightly more than a second, so that rounding of the frame times cannot hold the second
    // event back.
    driver().wait(1.1);
    EXPECT_EQ(sent().size(), 2);
    driver().wait(1);
    EXPECT_EQ(sent().last().name, "third");
}

TEST_F(Analytics, AScenesChangeLeavesThePoolToTheFramesAfterItsFirst) {
    service<Reachability>().setOnline(false);
    driver().loadScene("Home");
    driver().wait(1);
    EventsHandler::instance().newEvent("queued_before");
    driver().frame();
    driver().frame();
    const QString before = pool();
    ASSERT_TRUE(before.contains("queued_before"));

    QString atTheSwap;
    // The callback runs while the scenes are being swapped, so it catches the pool as it is within
    // that frame. A look after the frame could not tell when a write had happened.
    const Subscription loaded = scenes().sceneLoaded.subscribe([&](const QString&) { atTheSwap = pool(); });
    scenes().load("DescricaoOrigami");
    driver().frame();
    EXPECT_EQ(atTheSwap, before) << "the whole queue was written within the frame of the swap";
    // By now the new scene's own events must be stored, with the earlier event still among them.
    for (int frame = 0; frame < 3; ++frame) driver().frame();
    EXPECT_NE(pool(), before) << "the new scene's events must reach the pool";
    EXPECT_TRUE(pool().contains("queued_before"));
}

TEST_F(Analytics, ThePoolCostsTheCipherInStepWithTheEventsAndKeepsItsFormat) {
    // Queued offline one by one, each saved before the next, and then sent one a second, each leaving a pool behind.
    constexpr int kEvents = 30;
    service<Reachability>().setOnline(false);
    driver().wait(1);
    // The first save goes through the same cipher, on a thread of its own, and tells of it in a frame.
    SaveFile::finishWriting();
    driver().frame();
    // The counter keeps running across all uses of the cipher, so only differences between two
    // readings mean anything.
    const std::uint64_t atStart = FileEncryption::blocksTransformed();
    for (int event = 0; event < kEvents; ++event) {
        EventsHandler::instance().newEvent("queued", {{"number", event}, {"note", "ação"}});
        driver().wait(1);
    }
    // Taken before the checks below, which use the cipher themselves; counting starts again just
    // before the sending.
    std::uint64_t spent = FileEncryption::blocksTransformed() - atStart;

    const QByteArray stored = Files::read(poolPath()).value();
    EXPECT_EQ(FileEncryption::Encrypt(pool(), savePassPhrase()).toLatin1(), stored) << "one cipher over the whole text";
    const std::optional<Json> json = parseRecord(pool());
    ASSERT_TRUE(json);
    ASSERT_EQ(json->at("unsentEvents").size(), kEvents);
    // The two parameters given and the event name that the handler adds.
    EXPECT_EQ(json->at("unsentEvents").back().at("eventArray").size(), 3);

    service<Reachability>().setOnline(true);
    const std::uint64_t beforeSending = FileEncryption::blocksTransformed();
    EventsHandler::instance().newEvent("last");
    // Thirty-one events at one a second need about half a minute; a limit of 35 seconds leaves
    // some room.
    EXPECT_TRUE(driver().waitUntil([] { return EventsHandler::instance().eventsQueue.empty(); }, kEvents + 5));
    spent += FileEncryption::blocksTransformed() - beforeSending;
    EXPECT_EQ(sent().size(), kEvents + 1);
    EXPECT_EQ(parseRecord(pool())->at("unsentEvents").size(), 0);
    // Each event enciphered twice, in the middle and at the front; the whole queue at every write would be twenty
    // times as much.
    const auto wholeQueue = static_cast<std::uint64_t>(stored.size() / 4 * 3 / 8);
    EXPECT_LT(spent, 3 * wholeQueue);
}

TEST_F(Analytics, APoolInTheFormerLayoutIsRead) {
    // Worked out while the first launch is still running. The file is then put there in prepare,
    // before the second launch's handler reads its pool.
    const QString path = poolPath();
    const Json former = {
        {"unsentEvents",
         Json::array({{{"timeData", "01/02/2027 10:00:00"}, {"eventName", "former"}, {"eventArray", Json::array()}}})}};
    options.prepare = [&] {
        Files::replace(path, FileEncryption::Encrypt(indentedJson(former), savePassPhrase()).toLatin1());
    };
    launch();
    ASSERT_EQ(EventsHandler::instance().eventsQueue.size(), 1);
    EXPECT_EQ(EventsHandler::instance().eventsQueue[0].eventName, "former");
}

TEST_F(Analytics, ADamagedPoolIsDropped) {
    const QString path = poolPath();
    // Not a pool that can be deciphered and parsed. The launch must carry on with an empty queue.
    options.prepare = [&] { Files::replace(path, "rubbish"); };
    launch();
    EXPECT_TRUE(EventsHandler::instance().eventsQueue.empty());
}

TEST_F(Analytics, ScenesHaveTheirScreenNames) {
    // "soko37" stands for scenes without a screen name, which keep their own. The first entry is
    // spelt as a std::pair because the type of the list is deduced from it.
    for (const auto& [scene, name] : {std::pair{"soko17", "JARDIM_JOGO"}, {"soko37", "soko37"}, {"Home", "HUB"}}) {
        EXPECT_EQ(EventsTransitions::VerificaNome(scene), name);
    }
}

}  // namespace
}  // namespace solvira
