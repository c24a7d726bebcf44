/*
 * Checks what is particular to the embedded cloud: its SQLite file, its injected faults, its
 * remote values and its sign-in sheet. The fixture launches the game, and the tests reach its
 * cloud through cloud(), moving time on with frames and waits. Some tests restart the game or open
 * a second cloud to see what outlives a run.
 */
#include "cloud/embedded/EmbeddedCloud.h"

#include "cloud/CloudAnalytics.h"
#include "cloud/CloudFiles.h"
#include "cloud/CloudTesting.h"
#include "cloud/RealtimeDatabase.h"
#include "cloud/RemoteConfig.h"
#include "engine/Clock.h"
#include "engine/text/Phrases.h"
#include "platform/Files.h"

namespace solvira {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class EmbeddedCloudTest : public AwaitingTasks<AppTest> {
protected:
    EmbeddedCloudTest() { launch(); }

    // Looked up at each call, so that a test can go on using it after driver().restart().
    static EmbeddedCloud& cloud() { return EmbeddedCloud::of(service<Cloud>()); }
    QString databasePath() const { return options.dataDir + "/cloud.sqlite"; }

    /// Returns the path of the new account's save.
    QString signUp(Cloud& on, const QString& email = "ana@example.com") {
        return "general/" + valueOf(on.auth().createUser(email, kPassword)).uid + "/savegame.json";
    }

    // Submits the sheet and then gives it a moment to answer, so that callers can look for its
    // message straight away.
    void fillSheet(const QString& email, const QString& password) {
        tapWhenReady("socialEmail");
        driver().type(email);
        driver().tap("socialPassword");
        driver().type(password);
        driver().tap("socialSubmit");
        driver().wait(0.1);
    }
};

TEST_F(EmbeddedCloudTest, ResultsComeLaterAndNeverToADestroyedContext) {
    QObject living;
    auto doomed = std::make_unique<QObject>();
    QStringList calls;
    // Two paths, one of them meant to be refused without delay: even such a failure must not call
    // back from inside then().
    for (const char* path : {"latest_version", "refused.at.once"}) {
        const Task<RealtimeValue> task = cloud().realtime().get(path);
        task.then(&living, [&](const auto&) { calls << "living"; });
        task.then(doomed.get(), [&](const auto&) { calls << "doomed"; });
    }
    EXPECT_TRUE(calls.isEmpty());
    // Destroyed before the first frame, so its two callbacks must be dropped while the two on
    // living still run.
    doomed.reset();
    driver().frame();
    EXPECT_EQ(calls, (QStringList{"living", "living"}));
}

TEST_F(EmbeddedCloudTest, InjectedFaultsDelayOrFailRequests) {
    const QString save = signUp(cloud());
    cloud().faults().delay = 30s;
    const Task<Done> slow = cloud().files().upload(save, "first");
    // Just short of the 30 s delay; the further second brings the total to 30.5 s, past it.
    driver().wait(29.5);
    EXPECT_FALSE(slow.isDone());
    driver().wait(1);
    EXPECT_TRUE(slow.isDone());

    // Replaces the whole set of faults, so the 30 s delay goes back to its default too.
    cloud().faults() = {.failing = {{CloudRequest::FileWrite, Code::Cancelled}}};
    EXPECT_EQ(failureOf(cloud().files().upload(save, "second")), Code::Cancelled);
    // Only writes fail, so the read works, and it shows that the cancelled upload left the first
    // content in place.
    EXPECT_EQ(valueOf(cloud().files().download(save)), "first");
    cloud().faults().offline = true;
    EXPECT_EQ(failureOf(cloud().files().download(save)), Code::Unavailable);
}

TEST_F(EmbeddedCloudTest, TheDatabaseIsPrivateAndHoldsNoPassword) {
    const QString save = signUp(cloud());
    driver().restart({});
    valueOf(cloud().checkDependencies());
    // This path needs Ana's account, so the upload also proves that the session survived the
    // restart.
    valueOf(cloud().files().upload(save, "still signed in"));
    driver().quit();

    const QByteArray stored = Files::read(databasePath()).value();
    // Finding the address shows that the account is in these bytes, without which the missing
    // password would prove nothing.
    EXPECT_TRUE(stored.contains("ana@example.com"));
    EXPECT_FALSE(stored.contains(kPassword));
    EXPECT_FALSE(QFile::permissions(databasePath()) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(EmbeddedCloudTest, AnEditedSessionOpensNobodyElsesFiles) {
    const QString anasSave = signUp(cloud());
    valueOf(cloud().files().upload(anasSave, "private"));
    QString session;
    // Opens a second cloud on the same database but with its own session text, which outlives each
    // cloud made here.
    const auto start = [&] {
        auto other =
            std::make_unique<EmbeddedCloud>(databasePath(), folder.path(), std::make_unique<SessionInMemory>(session));
        valueOf(other->checkDependencies());
        return other;
    };
    // signUp() gives "general/<uid>/savegame.json", so part 1 between the slashes is the uid. The
    // temporary cloud ends with this statement and leaves Eva's session in the text.
    const QString evasUid = signUp(*start(), "eva@example.com").section(u'/', 1, 1);
    // Only the uid becomes Ana's; the rest of the session is still Eva's and must not open Ana's
    // files.
    session.replace(evasUid, cloud().auth().currentUser()->uid);
    EXPECT_TRUE(isDenied(start()->files().download(anasSave)));
}

TEST_F(EmbeddedCloudTest, ADamagedDatabaseFailsRequestsAndIsLeftAlone) {
    const QString path = folder.filePath("damaged.sqlite");
    const QByteArray rubbish = QByteArray("not a database ").repeated(100);
    Files::replace(path, rubbish);
    QString session;
    EmbeddedCloud damaged(path, folder.path(), std::make_unique<SessionInMemory>(session));

    EXPECT_THAT(outcome(damaged.checkDependencies()).error().message.toStdString(), HasSubstr("damaged.sqlite"));
    EXPECT_EQ(failureOf(damaged.auth().createUser("ana@example.com", kPassword)), Code::Unavailable);
    // The file must stay the same byte for byte: a damaged database is neither repaired nor
    // replaced.
    EXPECT_EQ(Files::read(path), rubbish);
}

TEST_F(EmbeddedCloudTest, RemoteValuesAreCachedAcrossRunsAndReadOnceActivated) {
    const auto scenery = [] { return cloud().remoteConfig().getString("cenario_cidade"); };
    const auto refresh = [&] {
        valueOf(cloud().remoteConfig().fetch(12h));
        cloud().remoteConfig().activate();
        return scenery();
    };
    cloud().remoteConfig().setDefaults({{"cenario_cidade", "usual"}});
    cloud().publishRemoteValue("cenario_cidade", "natal");
    valueOf(cloud().remoteConfig().fetch(12h));
    // Fetching alone changes nothing that is read; the new value shows only after activate(),
    // which refresh() calls.
    EXPECT_EQ(scenery(), "usual");
    EXPECT_EQ(refresh(), "natal");

    cloud().publishRemoteValue("cenario_cidade", "junina");
    driver().restart({});
    EXPECT_EQ(scenery(), "natal");
    // 11 hours is within the 12 that fetch() accepts, so the cached "natal" stays although
    // "junina" is published. At 13 hours the cache is too old and the new value arrives.
    service<Clock>().set(options.clock.addSecs(11 * 3600));
    EXPECT_EQ(refresh(), "natal");
    service<Clock>().set(options.clock.addSecs(13 * 3600));
    EXPECT_EQ(refresh(), "junina");
}

TEST_F(EmbeddedCloudTest, TheDriverReportsTheEventsSent) {
    cloud().analytics().logEvent({"game_start", {{"game_name", "rostos"}}});
    EXPECT_EQ(driver().state()["events"].back().dump(), R"({"name":"game_start","params":{"game_name":"rostos"}})");
}

TEST_F(EmbeddedCloudTest, TheSheetMakesALocalLoginAndThenChecksItsPassword) {
    const Task<Credential> first = cloud().social().signIn(provider::kGoogle);
    fillSheet("ana@example.com", kPassword);
    EXPECT_TRUE(driver().showsText(phrase("Nuvem/ContaLocal").arg("Google")));
    EXPECT_TRUE(driver().showsText(phrase("Nuvem/ContaInexistente")));
    // The first submission found no such account. The switch turns the form to making one and
    // keeps what was typed, so it is submitted again without filling it in.
    driver().tap("socialSwitch");
    driver().tap("socialSubmit");
    const QString userId = valueOf(first).userId;
    EXPECT_FALSE(driver().find("socialSheet"));

    const Task<Credential> second = cloud().social().signIn(provider::kGoogle);
    fillSheet("ana@example.com", "a wrong guess");
    EXPECT_TRUE(driver().showsText(phrase("Nuvem/SenhaErrada")));
    // A wrong password leaves the sheet open, and the attempt ends only when the player closes it.
    driver().key(Qt::Key_Escape);
    EXPECT_EQ(failureOf(second), Code::Cancelled);

    const Task<Credential> third = cloud().social().signIn(provider::kGoogle);
    fillSheet("ana@example.com", kPassword);
    // The same id as the first time shows that the login was found again, not made anew.
    EXPECT_EQ(valueOf(third).userId, userId);
}

}  // namespace
}  // namespace solvira
