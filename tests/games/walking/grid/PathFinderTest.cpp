/*
 * Walks a PathFinder's mover over a small tile grid and checks where it stops. The fixture opens
 * the app, builds a grid six cells wide and four high, and hands grid and walker to the finder,
 * which then moves the walker as the driver lets game time pass. Tests set a destination, wait,
 * and read the walker's position.
 */
#include "games/walking/grid/PathFinder.h"

#include "engine/World.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

class PathFinderTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        grid = world().addPersistent<Map2DGrid>();
        grid->colliderTiles = QStringList{"......", "..#...", "..#...", "..#..."};
        grid->createMap();
        walker = world().addPersistent<Walker>();
        walker->position = grid->mapToWorld({0, 0});
        finder = world().addPersistent<PathFinder>();
        finder->mapGrid = grid;
        finder->mover = walker;
    }

    Map2DGrid* grid = nullptr;
    Walker* walker = nullptr;
    PathFinder* finder = nullptr;
};

TEST_F(PathFinderTest, WalksAroundAWallAndResumesAfterBeingSwitchedOff) {
    EXPECT_EQ(grid->mapToWorld({0, 0}), QPointF(-2.5, -1.5));
    // By the check above, a cell is the world point plus (2.5, 1.5), rounded: 0 gives 2.5 and goes
    // to 2, while 2 gives 3.5 and goes to 4.
    EXPECT_EQ(grid->worldToMap({0, 2}), QPoint(2, 4)) << "halves go to the even cell";

    // Off-centre on purpose: 2.4 + 2.5 = 4.9 and -1.6 + 1.5 = -0.1 round to cell (5, 0), so the
    // walk has to end on that cell's centre, (2.5, -1.5).
    finder->setDestination({2.4, -1.6});
    driver().wait(0.5);
    finder->setEnabled(false);
    const QPointF stoppedAt = walker->position;
    driver().wait(1);
    EXPECT_EQ(*walker->position, stoppedAt);
    EXPECT_FALSE(walker->isMoving());

    finder->setEnabled(true);
    // Steps of 0.02 s look at the cells along the way, so a cut through the wall fails even if the
    // end is right.
    while (finder->targetActive()) {
        driver().wait(0.02);
        ASSERT_TRUE(grid->isFreeAt(walker->position));
    }
    EXPECT_EQ(*walker->position, QPointF(2.5, -1.5));
    EXPECT_FALSE(walker->isMoving());
}

TEST_F(PathFinderTest, TheSteppedSearchArrivesLater) {
    finder->debugMode = true;
    // With debugMode the search itself takes game time: half a second on she has not set off,
    // three seconds later she is there.
    finder->setDestination({-1.5, 1.5});
    driver().wait(0.5);
    EXPECT_FALSE(walker->isMoving());
    driver().wait(3);
    EXPECT_EQ(*walker->position, QPointF(-1.5, 1.5));
}

}  // namespace
}  // namespace solvira
