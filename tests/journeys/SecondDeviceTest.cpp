/*
 * Plays one account on several devices in turn, on each cloud, and checks that its coins follow
 * the account and not the device. Coins are the one measure: a test notes them, earns some,
 * changes device with useDevice, signs in where needed and compares. Progress made offline or
 * under a clock set back must still arrive, and another account must not receive it.
 */
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "core/save/SaveFile.h"
#include "engine/Reachability.h"
#include "engine/stage/Scenes.h"
#include "support/EachCloudTest.h"

namespace solvira {
namespace {

class SecondDevice : public EachCloudTest {
protected:
    /// The hub is what makes a save worth restoring.
    void visitTheHub() {
        driver().loadScene("Home");
        settle();
    }

    static void earn(int coins) { playerSave().carteira.AddSaldo(coins); }
    static int coins() { return playerSave().carteira.saldo; }
};

TEST_P(SecondDevice, ProgressFollowsTheAccountBothWays) {
    useDevice("phone");
    signIn(emailOf("Ana"));
    visitTheHub();
    const int start = coins();
    earn(10);  // Saved, and uploaded, only as the game quits.

    useDevice("tablet");
    signIn(emailOf("Ana"));
    EXPECT_EQ(coins(), start + 10);
    EXPECT_EQ(SaveFile::read()->carteira.saldo, start + 10);

    // Offline, the five coins can be kept by the tablet alone, so reopening it must show start +
    // 10 + 5 before the phone is asked for the same sum.
    service<Reachability>().setOnline(false);
    earn(5);
    useDevice("tablet");
    visitTheHub();
    EXPECT_EQ(coins(), start + 15);

    useDevice("phone");
    EXPECT_EQ(coins(), start + 15);

    useDevice("neighbour");
    signIn(emailOf("Bia"));
    EXPECT_EQ(coins(), start);
}

TEST_P(SecondDevice, ProgressMadeAfterTheClockWasSetBackIsKept) {
    struct Case {
        const char* name;
        const char* synced;
        const char* setBack;
    };
    // Ana's clock goes back by one day, Bia's by exactly a year, so that for her only the year
    // tells the two times apart.
    for (const auto& [name, synced, setBack] : {Case{"Ana", "2026-12-30T10:00:00", "2026-12-29T10:00:00"},
                                                Case{"Bia", "2027-12-30T10:00:00", "2026-12-30T10:00:00"}}) {
        options.clock = QDateTime::fromString(synced, Qt::ISODate);
        useDevice(name, 0);
        signIn(emailOf(name));
        visitTheHub();
        earn(10);
        visitTheHub();
        const int coinsSynced = coins();

        options.clock = QDateTime::fromString(setBack, Qt::ISODate);
        // With the network off, the two coins are earned under a date before the synced save's; a
        // comparison by date alone would drop them.
        options.prepare = [] { service<Reachability>().setOnline(false); };
        useDevice(name, 0);
        earn(2);
        visitTheHub();

        useDevice(name);
        EXPECT_EQ(coins(), coinsSynced + 2) << name;
        useDevice(name + QString("Tablet"));
        signIn(emailOf(name));
        EXPECT_EQ(coins(), coinsSynced + 2) << name;
    }
}

TEST_P(SecondDevice, SigningOutSendsTheSaveBeforeTheNextAccountTakesTheDevice) {
    useDevice("tablet");
    signIn(emailOf("Bia"));
    visitTheHub();
    earn(70);

    useDevice("phone");
    signIn(emailOf("Ana"));  // Nothing worth uploading yet.
    scenes().add("Options", testFile("core/accounts/Accounts.qml"));
    driver().loadScene("Options");
    settle();
    playerSave().getGame("Humor");
    const int start = coins();
    // No quit comes between these coins and the sign-out, so the last check finds them only if
    // signing out sent them.
    earn(10);
    tapWhenReady("emailLoginBtn");
    settle();
    ASSERT_FALSE(FirebaseAccountsHandler::user());

    signIn(emailOf("Bia"));
    const int bia = coins();
    EXPECT_NE(bia, start + 10);
    signIn(emailOf("Ana"));
    EXPECT_EQ(coins(), start + 10);
}

RUN_ON_EACH_CLOUD(SecondDevice);

}  // namespace
}  // namespace solvira
