/*
 * Plays with one account on several devices and checks which copy of the save survives: the one on
 * the device or the one in the cloud. A test switches devices with useDevice, earns coins and
 * compares the balance on the device with the one in the cloud; faults, delays and lost
 * connections are placed between these steps. The balances are chosen so that the sum tells which
 * saves went into it. The last test calls chooseSave directly and pins down the rules behind the
 * other results.
 */
#include <QElapsedTimer>

#include "cloud/CloudAuth.h"
#include "cloud/CloudFiles.h"
#include "cloud/embedded/EmbeddedCloud.h"
#include "core/save/FileEncryption.h"
#include "core/save/GeneralGameManager.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveMerge.h"
#include "engine/Reachability.h"
#include "platform/Files.h"
#include "support/Budget.h"
#include "support/CloudTest.h"

namespace solvira {
namespace {

class CloudSave : public CloudTest {
protected:
    /// A phone that has played to 10 coins on Ana's account.
    CloudSave() {
        useDevice("phone");
        signIn();
        earn(10);
    }

    // Adds coins, saves them and gives the upload a moment to go out, so that the cloud has them
    // afterwards unless a fault or a lost connection prevents it.
    void earn(int coins) {
        playerSave().getGame("Humor");
        playerSave().carteira.AddSaldo(coins);
        GeneralGameManager::instance().saveData();
        driver().wait(0.2);
    }

    static int coins() { return playerSave().carteira.saldo; }
    static QString cloudPath() { return "general/" + cloud().auth().currentUser()->uid + "/savegame.json"; }

    /// Rewrites the cloud copy as another client might have written it, a day later.
    void editCloudCopy(const std::function<void(Json&)>& edit) {
        // The copy is stored encrypted, so it is decrypted, changed and encrypted again with the
        // same pass phrase. The later timestamp lets it win over the device's own save, and edit
        // runs last so that it could change even that.
        Json json = Json::parse(FileEncryption::Decrypt(cloudCopy(), savePassPhrase()).toStdString());
        json["timestamp"] = "20270302100000";
        edit(json);
        const QString text = QString::fromStdString(json.dump(4));
        cloud().files().upload(cloudPath(), FileEncryption::Encrypt(text, savePassPhrase()).toUtf8());
        settle();
    }

    QByteArray cloudCopy() {
        // Removes the faults a test has set, so that this download succeeds. They stay removed
        // afterwards, and a test that still needs them must set them again.
        cloud().faults() = {};
        const Task<QByteArray> file = cloud().files().download(cloudPath());
        EXPECT_TRUE(driver().waitUntil([&] { return file.isDone(); }));
        return file.result().value();
    }

    int coinsInCloud() { return GamesWrapper::parse(cloudCopy()).value().carteira.saldo; }
};

TEST_F(CloudSave, TwoDevicesRestoreEachOther) {
    const QString stamp = playerSave().timestamp;
    useDevice("tablet");
    signIn();
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(SaveFile::read()->carteira.saldo, 10);
    // Restoring must keep the timestamp of the original. A new one would make the tablet's file
    // look like later progress than the copy it came from.
    EXPECT_EQ(SaveFile::read()->timestamp, stamp);
    earn(5);

    useDevice("phone");
    EXPECT_EQ(coins(), 15);
}

TEST_F(CloudSave, AnUploadThatFailedDoesNotCountAsSentWhenAnotherDeviceSendsOneLater) {
    cloud().faults().failing[CloudRequest::FileWrite] = CloudError::Code::Unavailable;
    earn(5);
    // The phone holds 15 and the cloud still 10. Reading the cloud here also ends the fault, so
    // the tablet can upload its 10 + 20 = 30 next.
    EXPECT_EQ(coinsInCloud(), 10);

    useDevice("tablet");
    signIn();
    earn(20);
    EXPECT_EQ(coinsInCloud(), 30);

    useDevice("phone");
    EXPECT_EQ(coins(), 30) << "the phone's copy never reached the cloud, which has the tablet's later one";
}

TEST_F(CloudSave, OfflineProgressOutlivesAnOlderCloudCopy) {
    options.prepare = [] { service<Reachability>().setOnline(false); };
    useDevice("phone");
    earn(5);

    // The phone comes up online this time, and its 15 coins must replace the 10 in the cloud.
    useDevice("phone");
    EXPECT_EQ(coins(), 15);
    EXPECT_EQ(coinsInCloud(), 15);
}

TEST_F(CloudSave, ASaveMadeWhileTheCloudAnswersDoesNotLookNewer) {
    useDevice("tablet");
    signIn();
    earn(5);

    options.dataDir = folder.filePath("phone");
    options.clock = options.clock.addDays(1);
    options.prepare = [] { cloud().faults().delay = std::chrono::seconds(1); };
    // Launched directly, so that the save below is made while the answer is still a second away.
    // Its timestamp is a day later than the tablet's, yet the tablet's 15 coins must be taken.
    launch();
    playerSave().perfil.SetAge(50);
    GeneralGameManager::instance().saveData();
    settle();
    EXPECT_EQ(coins(), 15);
}

TEST_F(CloudSave, NothingIsUploadedOverACopyThatWasNotRead) {
    useDevice("tablet");
    cloud().faults().failing[CloudRequest::FileDownload] = CloudError::Code::Unavailable;
    signIn();
    earn(1);
    // The tablet could not read the cloud at sign-in, so its single coin must not replace the 10
    // it knows nothing of.
    EXPECT_EQ(coinsInCloud(), 10);
}

TEST_F(CloudSave, ALostFileIsRestoredAlthoughItsReplacementIsNewer) {
    options.prepare = [] {
        Files::replace(SaveFile::path(), "damaged beyond repair");
        service<Reachability>().setOnline(false);
    };
    useDevice("phone");
    // Damaged and offline, the phone starts from nothing. Its new file is later than the cloud
    // copy, but the next start must still bring the 10 coins back.
    EXPECT_EQ(coins(), 0);
    useDevice("phone");
    EXPECT_EQ(coins(), 10);
}

TEST_F(CloudSave, AnotherAccountGetsItsOwnProgress) {
    useDevice("tablet");
    signIn("bia@example.com");
    earn(70);
    *GeneralGameManager::PlayerName = "Bia";

    signIn();
    // The 70 coins and the name belong to the other account and must neither show here nor reach
    // this account's cloud copy.
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(coinsInCloud(), 10);
    EXPECT_EQ(*GeneralGameManager::PlayerName, "");
}

TEST_F(CloudSave, OnlyTheNewestLoadApplies) {
    useDevice("tablet");
    cloud().faults().failing[CloudRequest::FileDownload] = CloudError::Code::Unavailable;
    signIn();
    // Assigning the whole struct also clears the failing download, leaving just the delay.
    cloud().faults() = {.delay = std::chrono::seconds(1)};
    GeneralGameManager::instance().loadData();
    service<Reachability>().setOnline(false);
    GeneralGameManager::instance().loadData();
    earn(1);
    // The answer to the first load arrives during this wait with 10 coins. The second load has
    // replaced it, so the one coin earned since must remain.
    driver().wait(2);
    EXPECT_EQ(coins(), 1);
}

TEST_F(CloudSave, AnUnreadableCloudCopyIsKeptAndNotTaken) {
    cloud().files().upload(cloudPath(), "not a save at all");
    settle();
    useDevice("phone");
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(Files::read(service<Files>().path("cloud_game_data.json.damaged")), "not a save at all");
}

TEST_F(CloudSave, ALaterCloudCopyWithAValueOfTheWrongTypeIsKeptAndNotTaken) {
    editCloudCopy([](Json& copy) {
        copy["carteira"]["saldo"] = "99";
        copy["perfil"]["idade"] = 70;
    });
    const QByteArray copy = cloudCopy();
    useDevice("phone");
    EXPECT_EQ(coins(), 10);
    // The age in the copy has the right type and is still not taken: one wrong value rejects the
    // copy as a whole instead of merging the rest.
    EXPECT_EQ(playerSave().perfil.idade, 0);
    EXPECT_TRUE(
        driver().log().contains("values of the wrong type, which are ignored. The first is at /carteira/saldo"));
    EXPECT_EQ(Files::read(service<Files>().path("cloud_game_data.json.damaged")), copy);
}

TEST_F(CloudSave, AHugeLevelListInACloudCopyIsCutQuickly) {
    editCloudCopy([](Json& copy) {
        Json& levels = copy["rostos"]["levels"];
        // Index 35 is the last of the 36 levels that are kept, so its stars show that the cut does
        // not fall one too early.
        levels[35]["stars"] = 3;
        while (levels.size() < 200'000) levels.push_back(levels[0]);
        copy["carteira"]["saldo"] = 12;
    });
    useDevice("tablet");
    // Measures real time, since the driver's clock says nothing about how long the reading takes.
    QElapsedTimer clock;
    clock.start();
    signIn();
    // A quadratic reading took 5.9 s for half as many, and a linear one takes about 4.
    EXPECT_LT(clock.elapsed(), 12'000 * kUnoptimisedFactor);
    EXPECT_EQ(coins(), 12);
    EXPECT_EQ(playerSave().rostos.levels[35].stars, 3);
    EXPECT_TRUE(driver().log().contains("/rostos/levels holds 200000 entries, of which the first 36 are kept"));
}

TEST_F(CloudSave, ChoiceBetweenTwoCopies) {
    const auto copy = [](int hour, int legacyEntries) {
        GamesWrapper save;
        // The hour fills the time part of the timestamp: 10 times 10,000 gives 100000, and so
        // 20270301100000.
        save.timestamp = QString("20270301%1").arg(hour * 10'000);
        for (int i = 0; i < legacyEntries; ++i) save.getGame("geral").SetData(QString::number(i), i);
        return save;
    };
    EXPECT_EQ(chooseSave(copy(10, 0), copy(12, 0), {.isNew = true}), SaveChoice::DeviceAsCloudIsEmpty);
    EXPECT_EQ(chooseSave(copy(13, 9), copy(12, 1), {.isNew = true}), SaveChoice::Cloud);
    // Without a known user a later time is not enough: 5 entries against 1 still lose to the
    // cloud, and 6 against 1 win.
    EXPECT_EQ(chooseSave(copy(13, 5), copy(12, 1), {}), SaveChoice::Cloud);
    EXPECT_EQ(chooseSave(copy(13, 6), copy(12, 1), {}), SaveChoice::DeviceAsCloudIsOutdated);
    EXPECT_EQ(chooseSave(copy(11, 6), copy(12, 1), {.sameUser = true}), SaveChoice::Cloud);
    EXPECT_EQ(chooseSave(copy(12, 1), copy(12, 1), {.sameUser = true}), SaveChoice::DeviceAsBothAreAlike);

    // Counted copies: the device's own later saves win over what it last sent, and nothing else changes.
    const auto counted = [&](int hour, int saves, int synced) {
        // Each copy has one legacy entry, so the number of entries cannot decide and the counts
        // have to.
        GamesWrapper save = copy(hour, 1);
        save.saveCount = saves;
        save.syncedSaveCount = synced;
        return save;
    };
    // The device has made save 8 and sent save 7, which is what the cloud holds. One save is
    // unsent and nothing came from elsewhere, so the device wins.
    EXPECT_EQ(chooseSave(counted(9, 8, 7), counted(12, 7, 7), {.sameUser = true}), SaveChoice::DeviceAsCloudIsOutdated);
    EXPECT_EQ(chooseSave(counted(9, 8, 7), counted(12, 6, 6), {.sameUser = true}), SaveChoice::DeviceAsCloudIsOutdated);
    EXPECT_EQ(chooseSave(counted(9, 7, 7), counted(12, 7, 7), {.sameUser = true}), SaveChoice::DeviceAsBothAreAlike);
    EXPECT_EQ(chooseSave(counted(9, 8, 7), counted(12, 9, 9), {.sameUser = true}), SaveChoice::Cloud);
    // The cloud's 9 is beyond the 7 last sent, so both sides have moved on and the timestamps
    // decide: 13 hours beats 12.
    EXPECT_EQ(chooseSave(counted(13, 8, 7), counted(12, 9, 9), {.sameUser = true}),
              SaveChoice::DeviceAsCloudIsOutdated);
    // A cloud copy without counts gives nothing to compare, and on the next line the same holds
    // for counts when the user is not known to be the same.
    EXPECT_EQ(chooseSave(counted(9, 8, 7), counted(12, 0, 0), {.sameUser = true}), SaveChoice::Cloud);
    EXPECT_EQ(chooseSave(counted(9, 8, 7), counted(12, 7, 7), {}), SaveChoice::Cloud);
}

}  // namespace
}  // namespace solvira
