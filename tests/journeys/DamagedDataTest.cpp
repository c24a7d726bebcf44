/*
 * Damages or blocks the game's stored files and checks that the next start loses no more than it
 * must. The fixture plays once to fill four files and quits. A test then spoils a file or the
 * disk, launches again and compares what is left with the known values. Since the files are read
 * at launch, changes to them have to be made while the game is closed.
 */
#include <QElapsedTimer>

#include "core/analytics/EventsHandler.h"
#include "core/save/FileEncryption.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Reachability.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "social/tree/save/ArvoreSaveManager.h"
#include "support/AppTest.h"
#include "support/Budget.h"
#include "support/FaultyDisk.h"

namespace solvira {
namespace {

// The order of both enums is an index into the arrays of paths, log subjects and case names below,
// so a new or moved value must be matched in each of them.
enum class Stored { Save, Pool, Preferences, Tree };
enum class Damage { Emptied, Truncated, BitFlipped, WrongTyped };

constexpr std::array kStoredFiles{"game_data.json", "innerdata/event_pool.json", "preferences.json", "testandoJson"};

/// Turns every value that holds no other into one of another type.
void mistype(Json& json) {
    // Objects and arrays keep their shape and only their leaves change. A string becomes [7],
    // while a number, a boolean or a null becomes "seven".
    if (json.is_structured()) {
        for (Json& value : json) mistype(value);
    } else {
        json = json.is_string() ? Json::array({7}) : Json("seven");
    }
}

/// A player who has coins, a preference, a family tree and unsent events, and has closed the game.
class UsedDevice : public AppTest {
protected:
    static constexpr int kCoins = 321;
    static constexpr int kPooledEvents = 3;

    void SetUp() override {
        launch();
        // Taken while the game runs and kept, because the tests decrypt and encrypt the files
        // after it has quit.
        passPhrase_ = savePassPhrase();
        // With the onboarding marked as done, a later start that still has its save shows the
        // start button and not the welcome.
        playerSave().onboarding.politica = playerSave().onboarding.jaFezOnboarding = true;
        playerSave().carteira.SetData(kCoins);
        service<Preferences>().setText("keepsake", "ipê");
        plant("Conceição");
        // Has to come before the events, which would otherwise be sent instead of staying in the
        // pool.
        service<Reachability>().setOnline(false);
        for (int i = 0; i < kPooledEvents; ++i) EventsHandler::instance().newEvent("keepsake", {{"number", i}});
        driver().quit();
    }

    static void plant(const QString& name) {
        ArvoreSaveManager& trees = ArvoreSaveManager::instance();
        // The tree is cut or grown to one person, so a second call replaces the first name instead
        // of adding a relative.
        trees.dados.pessoas.resize(1);
        trees.dados.pessoas[0].name = name;
        trees.dados.pessoas[0].parentesco = relation::kPlayer;
        trees.save();
    }

    QString pathOf(Stored file) const { return options.dataDir + '/' + kStoredFiles.at(static_cast<size_t>(file)); }
    QByteArray contentsOf(Stored file) const { return Files::read(pathOf(file)).value(); }

    QByteArray damaged(Stored file, Damage damage) const {
        QByteArray contents = contentsOf(file);
        if (damage == Damage::Emptied) return {};
        if (damage == Damage::Truncated) return contents.left(contents.size() / 2);
        // Flips one bit of the second byte and leaves the length alone: an 'A' (0x41) would become
        // a 'C' (0x43).
        if (damage == Damage::BitFlipped)
            return contents.replace(1, 1, QByteArray(1, static_cast<char>(contents[1] ^ 2)));

        // The preferences are stored as plain text, the other three encrypted. Encrypting again
        // after the change puts the damage in the types of the values, behind a file that still
        // decrypts and parses.
        const bool isPlain = file == Stored::Preferences;
        Json json = Json::parse((isPlain ? contents : FileEncryption::Decrypt(contents, passPhrase_)).toStdString());
        mistype(json);
        const QString text = QString::fromStdString(json.dump(2));
        return (isPlain ? text : FileEncryption::Encrypt(text, passPhrase_)).toUtf8();
    }

    /// Starts the game and checks that whatever was not in the `lost` file is still there.
    void startAndExpectAllBut(std::optional<Stored> lost) {
        launch("MainMenu").wait(kPooledEvents);
        const std::vector<Person>& family = ArvoreSaveManager::instance().dados.pessoas;
        // Each check works both ways: the content of the lost file must be gone and that of the
        // others present. With an empty `lost` the right side is true in all four, so everything
        // must be there.
        EXPECT_EQ(playerSave().carteira.saldo == kCoins, lost != Stored::Save);
        EXPECT_EQ(driver().log().contains("Sending event: keepsake"), lost != Stored::Pool);
        EXPECT_EQ(service<Preferences>().getText("keepsake") == "ipê", lost != Stored::Preferences);
        EXPECT_EQ(!family.empty() && family[0].name == "Conceição", lost != Stored::Tree);
    }

    /// Goes in, changes the save, the preferences and the tree, and quits.
    void playAndQuit() {
        // A lost save takes the onboarding mark with it, and the game then opens with the welcome.
        if (playerSave().onboarding.jaFezOnboarding) {
            tapWhenReady("startGameBtn");
            awaitScene("Home");
        } else {
            tapWhenReady("boasVindasContinuar");
        }
        // All three new values differ from those of SetUp, so a later start can tell whether they
        // reached the disk.
        playerSave().carteira.AddSaldo(1);
        service<Preferences>().setText("keepsake", "jacarandá");
        plant("Aparecida");
        driver().wait(1);
        driver().quit();
    }

    /// Rewrites the stored save as an editor of its plain text would.
    void editSave(const std::function<void(Json&)>& edit) const {
        const QByteArray contents = contentsOf(Stored::Save);
        Json json = Json::parse(FileEncryption::Decrypt(contents, passPhrase_).toStdString());
        edit(json);
        const QString text = QString::fromStdString(json.dump(2));
        ASSERT_TRUE(Files::replace(pathOf(Stored::Save), FileEncryption::Encrypt(text, passPhrase_).toUtf8()));
    }

    // Expects the caller to hold the disk fault for the whole call. Reading must still work, and
    // the failed write must be logged without raising a warning. The caller then lifts the fault
    // and starts again, where 321 coins and not 322 show that the old save survived.
    void expectAnUnwritableDiskToLoseNothing() {
        startAndExpectAllBut({});
        playAndQuit();
        EXPECT_TRUE(driver().log().contains("Could not write " + pathOf(Stored::Save)));
        EXPECT_THAT(driver().takeWarnings(), testing::IsEmpty());
    }

private:
    QString passPhrase_;
};

class DamagedFile : public UsedDevice, public testing::WithParamInterface<std::tuple<Stored, Damage>> {};

TEST_P(DamagedFile, IsLoggedAndCostsNothingElse) {
    const auto [file, damage] = GetParam();
    // Kept for the end of the test, because playing on writes the stored file anew.
    const QByteArray contents = damaged(file, damage);
    ASSERT_TRUE(Files::replace(pathOf(file), contents));

    startAndExpectAllBut(file);
    playAndQuit();

    constexpr std::array kSubjects{"The save", "The analytics pool", "preference", "The family tree"};
    EXPECT_TRUE(driver().log().contains(kSubjects.at(static_cast<size_t>(file))));
    // Most of such a file can still be recovered by hand. Unsent analytics are not worth it.
    if (file != Stored::Pool && (damage == Damage::Truncated || damage == Damage::BitFlipped)) {
        // The copy must equal the damaged bytes exactly, even after a later save has replaced the
        // file itself.
        EXPECT_EQ(Files::read(pathOf(file) + ".damaged"), contents);
    }
}

// Builds names such as TruncatedPool. They must be unique within the suite and may hold only
// letters, digits and underscores.
std::string damageCaseName(const testing::TestParamInfo<DamagedFile::ParamType>& info) {
    constexpr std::array kFiles{"Save", "Pool", "Preferences", "Tree"};
    constexpr std::array kDamages{"Emptied", "Truncated", "BitFlipped", "WrongTyped"};
    const auto [file, damage] = info.param;
    return std::string(kDamages.at(static_cast<size_t>(damage))) + kFiles.at(static_cast<size_t>(file));
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedFile,
    testing::Combine(testing::Values(Stored::Save, Stored::Pool, Stored::Preferences, Stored::Tree),
                     testing::Values(Damage::Emptied, Damage::Truncated, Damage::BitFlipped, Damage::WrongTyped)),
    damageCaseName);

TEST_F(UsedDevice, CoinsStopAtTheLimitsOfAWholeNumberWithALogLine) {
    using Limits = std::numeric_limits<int>;
    // Both values are valid JSON numbers far outside an int, so each must be read as the nearest
    // limit.
    for (const double stored : {1e300, -1e300}) {
        editSave([&](Json& save) { save["carteira"]["saldo"] = stored; });
        launch("MainMenu");
        const int limit = stored > 0 ? Limits::max() : Limits::min();
        EXPECT_EQ(playerSave().carteira.saldo, limit);
        EXPECT_TRUE(
            driver().log().contains("beyond the range kept, which are read as the nearest limit. The first is "
                                    "at /carteira/saldo"));
        // The sign is chosen so that both calls push past the limit: at the maximum, adding 2 and
        // removing -2 would each raise the balance. Neither may wrap round.
        const int coins = stored > 0 ? 2 : -2;
        playerSave().carteira.AddSaldo(coins);
        playerSave().carteira.RemoveSaldo(-coins);
        EXPECT_EQ(playerSave().carteira.saldo, limit);
        EXPECT_TRUE(driver().log().contains(QString("cannot change by %1; it stays at %2").arg(coins).arg(limit)));
        driver().quit();
    }
}

TEST_F(UsedDevice, AHugeLevelListIsCutInLinearTimeWithALogLine) {
    constexpr size_t kStoredLevels = 400'000;
    editSave([](Json& save) {
        Json& levels = save["jardim"]["levels"];
        // Marks the first level, to show that the cut keeps the front of the list.
        levels[0]["bestMoves"] = 17;
        while (levels.size() < kStoredLevels) levels.push_back(levels[1]);
    });
    // Started after the edit, so that building and encrypting the huge save is not counted.
    QElapsedTimer clock;
    clock.start();
    launch("MainMenu");
    // A quadratic reading took 46 s, and a linear one about 5, most of it deciphering.
    EXPECT_LT(clock.elapsed(), 20'000 * kUnoptimisedFactor);
    EXPECT_EQ(playerSave().jardim.levels[0].bestMoves, 17);
    EXPECT_TRUE(driver().log().contains("/jardim/levels holds 400000 entries, of which the first 36 are kept"));
    EXPECT_EQ(playerSave().carteira.saldo, kCoins);
}

TEST_F(UsedDevice, AFullDiskKeepsWhatWasSaved) {
    {
        // The inner block ends the fault before the last start, which then reads what is really on
        // the disk.
        const FullDisk fullDisk(0);
        expectAnUnwritableDiskToLoseNothing();
    }
    startAndExpectAllBut({});
}

TEST_F(UsedDevice, AReadOnlyFolderKeepsWhatWasSaved) {
    {
        const ReadOnlyFolder readOnly(options.dataDir);
        expectAnUnwritableDiskToLoseNothing();
    }
    startAndExpectAllBut({});
}

TEST_F(UsedDevice, AFolderThatCannotBeMadeStillLetsANewPlayerIn) {
    // Takes the folder before the path grows, so it is the parent that refuses to let "new" be
    // made.
    const ReadOnlyFolder readOnly(options.dataDir);
    options.dataDir += "/new";
    launch("MainMenu");
    // There is no save in the new folder, so this goes through the welcome, as for a first-time
    // player.
    playAndQuit();
    EXPECT_TRUE(driver().log().contains("Could not create the data folder"));
}

}  // namespace
}  // namespace solvira
