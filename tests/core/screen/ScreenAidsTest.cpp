/*
 * Drives small screen helpers inside a test scene: a date field, layout arithmetic, a timed
 * notice, a launcher tile and the two permission gates. Input goes through the driver as taps and
 * keys, and the gates are tried first without the permission and again after the service grants
 * it.
 */
#include "core/ShellTest.h"
#include "core/permissions/CamPermission.h"
#include "core/screen/RadialUICreator.h"
#include "core/screen/ScaleCameraWithCanvas.h"
#include "platform/Permissions.h"

namespace solvira {

namespace {

class ScreenAids : public ShellTest {
protected:
    ScreenAids() { open("Aids", "Aids"); }
};

TEST_F(ScreenAids, TheDateFieldTypesAndDeletesItsOwnSlashes) {
    const auto date = [this] { return driver().find("date")->property("text").toString(); };
    driver().tap("date");
    // The letter is dropped, and a slash follows by itself after each pair: "25/", then "25/03/".
    driver().type("2x503");
    EXPECT_EQ(date(), "25/03/");
    // Takes the slash and the digit before it together. Were only the slash removed, the field
    // would put it back at once.
    driver().key(Qt::Key_Backspace);
    EXPECT_EQ(date(), "25/0");
    // The 4 completes "04/" with its slash, so the typed slash must not add a second.
    driver().type("4/1950");
    EXPECT_EQ(date(), "25/04/1950");
}

TEST_F(ScreenAids, LayoutsPlaceTheirChildren) {
    EXPECT_EQ(driver().areaOf("cell4"), QRectF(100, 500, 100, 200));
    EXPECT_EQ(driver().areaOf("safe"), QRectF(0, 96, 1080, 1728));

    const RadialUICreator circle;
    EXPECT_DOUBLE_EQ(circle.positionOf(0, 3).x(), 1);
    EXPECT_DOUBLE_EQ(circle.positionOf(0, 5).x(), 1.6);
    EXPECT_DOUBLE_EQ(circle.positionOf(1, 4).y(), 1.3);

    const ScaleCameraWithCanvas camera;
    // Just under twice as tall as wide, the size stays at 6.81. The taller screen shrinks it to
    // 13075.2 / 2400 = 5.448.
    EXPECT_DOUBLE_EQ(camera.sizeFor({1080, 2159}), 6.81);
    EXPECT_DOUBLE_EQ(camera.sizeFor({1080, 2400}), 1920 * 6.81 / 2400);
    EXPECT_DOUBLE_EQ(camera.sizeFor({480, 960}), 1920 * 6.81 / 960 / 2.7);
}

TEST_F(ScreenAids, TheBackKeyClicksAButtonThatShowsATimedItem) {
    driver().key(Qt::Key_Escape);
    driver().wait(1.5);
    EXPECT_TRUE(driver().find("notice"));
    driver().wait(1);
    EXPECT_FALSE(driver().find("notice"));
}

TEST_F(ScreenAids, ALauncherTileWithoutItsGameOnlyLogs) {
    driver().tap("tile");
    EXPECT_TRUE(driver().log().contains("Failed to load AssetBundle!"));
}

TEST_F(ScreenAids, TheCameraGateExplainsUntilThePermissionIsGiven) {
    define("FotoRA");
    component<CamPermission>().BotaoPermissaoFoto();
    tapWhenReady("SayDialogButton");
    driver().wait(1);
    EXPECT_EQ(driver().scene(), "Aids");
    EXPECT_TRUE(*component<CamPermission>().botoes);

    service<Permissions>().setGranted(Permission::Camera, true);
    component<CamPermission>().BotaoPermissaoFoto();
    awaitScene("FotoRA");
}

TEST_F(ScreenAids, TheStorageGateReturnsUntilThePermissionIsGiven) {
    open("Photos", "Photos");
    driver().tap("storagePopupNo");
    // A refusal is not remembered: opening the scene again asks again.
    open("Photos", "Photos");
    EXPECT_TRUE(driver().find("storagePopup"));
    service<Permissions>().setGranted(Permission::Storage, true);
    open("Photos", "Photos");
    EXPECT_FALSE(driver().find("storagePopup"));
}

}  // namespace

}  // namespace solvira
