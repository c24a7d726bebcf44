/*
 * Tests the world of units behind the stage: its camera, colliders, hinge, animation states and
 * tile grid. Apart from the tile grid, which needs no scene, the tests share one scene that writes
 * trigger contacts and animation events into a single list. World y grows upwards, stage y
 * downwards.
 */
#include "engine/space/HingeJoint.h"
#include "engine/space/Physics.h"
#include "engine/space/TileGrid.h"
#include "engine/space/WorldItem.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/StateAnimator.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

using testing::ElementsAre;

class Space : public AppTest {
protected:
    void SetUp() override { showTestScene("engine/Space.qml"); }

    WorldItem& item(const QString& name) { return *qobject_cast<WorldItem*>(driver().find(name)); }
    static QStringList contacts() { return scenes().activeItem()->property("contacts").toStringList(); }
};

TEST_F(Space, ItemsFollowTheCameraAndSortByLayerFirst) {
    EXPECT_EQ(driver().areaOf("walker"), QRectF(190, 760, 100, 200));
    EXPECT_GT(item("walker").z(), item("shelf").z());

    WorldView& view = *item("walker").view();
    // The camera's point is shown at (540, 960). With 200 pixels to a unit, the walker's foot at y
    // 0 lies one unit below it, at 1160, and its two units of height reach up to 760.
    view.camera = QPointF(-3, 1);
    view.pixelsPerUnit = 200;
    EXPECT_EQ(driver().areaOf("walker"), QRectF(440, 760, 200, 400));
    EXPECT_EQ(view.toWorld({540, 1160}), QPointF(-3, 0));
}

TEST_F(Space, ATriggerReportsEnteringAndLeavingOnce) {
    for (const double x : {0.0, 1.0, 2.0, 5.0}) {
        item("walker").worldPosition = QPointF(x, 0);
        driver().wait(0.1);
    }
    EXPECT_THAT(contacts(), ElementsAre("+Estante", "-Estante"));
}

TEST_F(Space, QueriesFindTheNearestEnabledCollider) {
    const Physics& physics = service<Physics>();
    EXPECT_EQ(*physics.overlapPoint({2.5, 0.5}).at(0)->tag, "Estante");
    EXPECT_NEAR(physics.rayCast({9, 0}, {-9, 0})->point.x(), 3, 0.01);

    // No frame runs before the next queries, so hiding must count at once. The ray then passes the
    // shelf's side at 3 and goes on to -2.7, close to the walker at -3.
    item("shelf").setVisible(false);
    EXPECT_TRUE(physics.overlapPoint({2.5, 0.5}).empty());
    EXPECT_NEAR(physics.rayCast({9, 0}, {-9, 0})->point.x(), -2.7, 0.01);
}

TEST_F(Space, AWeightHangsFromItsHingeAndFallsWithoutIt) {
    driver().wait(10);
    EXPECT_LT(QLineF(item("weight").worldPosition, {0, 6}).length(), 0.1);
    component<HingeJoint>().setEnabled(false);
    driver().wait(1);
    EXPECT_LT(item("weight").worldPosition->y(), 4);
}

TEST_F(Space, AnimationStatesFollowParametersTriggersAndTheirOwnEnd) {
    auto& cat = component<StateAnimator>();
    // Both are set together: the trigger wins first, and walking waits until eating, one second
    // long, has ended by itself.
    cat.setTrigger("fed");
    cat.setParameter("walking", true);
    driver().wait(0.5);
    EXPECT_EQ(*cat.current, "eat");
    EXPECT_NEAR(cat.progress, 0.5, 0.03);
    driver().wait(1);
    EXPECT_EQ(*cat.current, "walk");
    EXPECT_THAT(contacts(), ElementsAre("ate"));
}

TEST(TileGrid, FindsTilesByWorldPointWithTheTopRowFirst) {
    const TileGrid grid({"#.", "ab"}, {-1, -1}, 0.5);
    EXPECT_EQ(grid.tileAt({-0.9, -0.9}), 'a');
    EXPECT_EQ(grid.tileAt({-0.9, -0.1}), '#');
    EXPECT_TRUE(grid.tileAt({-1.1, -0.9}).isNull());
    EXPECT_TRUE(grid.tileAt({-0.9, 0.1}).isNull());
    // Cells count from the bottom left, though the text gives the top row first: column 1 is
    // centred at -1 + 1.5 * 0.5 = -0.25, and row 0 at -1 + 0.5 * 0.5 = -0.75.
    EXPECT_EQ(grid.centreOf({1, 0}), QPointF(-0.25, -0.75));
}

}  // namespace
}  // namespace solvira
