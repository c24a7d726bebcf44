/*
 * Drives the difficulty managers in a running app and checks what they announce and what they
 * store. The rules report a step through a shared event, which the fixture writes into one
 * variable, so a test calls a rule and reads the step right after it. Saving goes to the game's
 * table row, the preferences and the player's save, and these do not all change at the same time.
 */
#include "training/difficulty/DificuldadeManager.h"

#include "core/save/GeneralGameManager.h"
#include "platform/Preferences.h"
#include "support/AppTest.h"
#include "support/Training.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/difficulty/DificuldadeSO.h"

namespace solvira {
namespace {

class DificuldadeManagerTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        listening_ = DificuldadeManager::MudarDificuldade.subscribe([this](int raised) { delta = raised; });
    }

    static DificuldadeManager& managerOf(const QString& game) {
        return *world().addPersistent<DificuldadeManager>(game);
    }

    // No exact check expects 99, so a rule that raises no event fails such a check.
    int delta = 99;

private:
    Subscription listening_;
};

// The third argument is the current level. From 2 the step is -1, while the round rule answers 0
// at level 1 and +1 at level 0, which brings the player up to the first level.
TEST_F(DificuldadeManagerTest, NoRuleGoesBelowTheFirstLevel) {
    managerOf("Gatinhos").CalculaDificuldade(0, 9, 2);
    EXPECT_EQ(delta, -1);
    managerOf("Gatinhos").CalculaDificuldade(0, 9, 0);
    EXPECT_EQ(delta, 0);
    managerOf("Corrida").CalculaDificuldadeRound(0, 9, 1);
    EXPECT_EQ(delta, 0);
    managerOf("Corrida").CalculaDificuldadeRound(0, 9, 0);
    EXPECT_EQ(delta, 1);
}

TEST_F(DificuldadeManagerTest, TheShippedTableLetsFlawlessPlayClimbAndFailingPlaySink) {
    struct Game {
        const char* name;
        void (DificuldadeManager::*rule)(int, int, int);
        int ownStep;  // the race and the magnets store one level above the rule's
    };
    for (const Game game : {Game{"Gatinhos", &DificuldadeManager::CalculaDificuldade, 0},
                            Game{"Imas", &DificuldadeManager::CalculaDificuldade, 1},
                            Game{"Corrida", &DificuldadeManager::CalculaDificuldadeRound, 1},
                            Game{"Mercado", &DificuldadeManager::CalculaDificuldadeRound, 0}}) {
        for (const Nivel tier : {Nivel::facil, Nivel::medio, Nivel::dificil}) {
            SCOPED_TRACE(testing::Message() << game.name << " in tier " << static_cast<int>(tier));
            DificuldadeManager& manager = managerOf(game.name);
            // The tier is set through the class and not on one manager, so it has to be chosen
            // before the rules run.
            DificuldadeManager::MandaValoresDificuldade(tier);
            (manager.*game.rule)(10, 0, 20);
            // For the race and the magnets a step of 0 still stores one level more, so ownStep is
            // added before looking at the sign.
            EXPECT_GT(delta + game.ownStep, 0);
            (manager.*game.rule)(5, 5, 20);
            EXPECT_LT(delta + game.ownStep, 0);
        }
    }
}

TEST_F(DificuldadeManagerTest, LevelsAreStoredInTheGamesOwnRowAndRecord) {
    managerOf("Jardim").SalvaDificuldade(7);
    EXPECT_EQ(DificuldadeSO::instance().jogos[2].dificuldade, 7);
    EXPECT_EQ(DificuldadeSO::instance().jogos[0].dificuldade, 1);
    EXPECT_EQ(playerSave().jardim.highestTraining, 7);

    managerOf("Origami").CalculaDificuldadeOrigami(60, 40, 5);
    // 40 of 60 is more than half, which adds 2 to level 5. The preference changes at once, but the
    // player's save keeps 1 until the whole table is saved.
    EXPECT_EQ(service<Preferences>().getInt("origami_dificuldadeTraining"), 7);
    EXPECT_EQ(playerSave().origami.highestTraining, 1);
    DificuldadeSO::instance().SalvaDificuldades();
    EXPECT_EQ(playerSave().origami.highestTraining, 7);
}

TEST_F(DificuldadeManagerTest, TheGardenAdvancesUntilItsNormalRoundsAreDone) {
    GardenProgress garden{.fases = std::vector<GardenProgress::Level>(36, {10, 0}), .niveisNormais = 1};
    // The one level with a result that can still be improved, 14 moves against 10, so the later
    // draw has a single outcome.
    garden.fases[2].bestMoves = 14;
    enterTraining("Jardim", 10, 3);
    managerOf("Jardim").CalculaDificuldadeSoko(garden, 9);
    EXPECT_EQ(delta, 1);

    DesafioDiarioManager::instance()->endAGame("Jardim");
    managerOf("Jardim").CalculaDificuldadeSoko(garden, 9);
    // The one normal round is used up, so the garden draws level 2, and 2 - 9 = -7.
    EXPECT_EQ(delta, -7);
}

}  // namespace
}  // namespace solvira
