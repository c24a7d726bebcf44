#include "core/save/GeneralGameManager.h"
#include "core/save/SaveFile.h"
#include "engine/Reachability.h"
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

RUN_ON_EACH_CLOUD(SecondDevice);

}  // namespace
}  // namespace solvira
