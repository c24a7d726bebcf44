/*
 * Drives the in-app sheets for permissions, sharing, the store page and picture picking through
 * the test driver, and checks both what is on screen and what the callbacks receive. Each test
 * launches the game, opens a sheet through its service or class, then taps or presses keys as a
 * player would. Callbacks add to local variables, so the tests also see how often and in which
 * order answers arrive.
 */
#include <sys/stat.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/Files.h"
#include "platform/Permissions.h"
#include "platform/Pictures.h"
#include "platform/Review.h"
#include "platform/Settings.h"
#include "platform/headless/Headless.h"
#include "platform/sheets/InAppGallery.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

using SheetsTest = AppTest;
using testing::ElementsAre;

TEST_F(SheetsTest, APermissionIsAskedForUntilItIsGrantedAndNeverAgain) {
    std::vector<bool> answers;
    const auto ask = [&] {
        service<Permissions>().request(Permission::Camera, nullptr, [&](bool granted) { answers.push_back(granted); });
    };
    launch();
    ask();
    ask();
    // Two requests and a single Escape have to leave exactly two refusals, with no sheet behind.
    driver().key(Qt::Key_Escape);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_FALSE(driver().find("permissionYes"));

    ask();
    tapWhenReady("permissionYes");
    // The grant has to outlive a restart: the request after it gets its true without another tap.
    driver().restart({});
    ask();
    EXPECT_THAT(answers, ElementsAre(false, false, true, true));
    EXPECT_FALSE(service<Permissions>().granted(Permission::Storage));
}

TEST_F(SheetsTest, TheShareSheetCopiesAndSaves) {
    launch();
    const QString picture = folder.filePath("picture.png");
    savePng(driver().screenshot(), picture);
    service<Sharing>().share({"Solvira", "Venci a fase 3!", picture});
    EXPECT_TRUE(driver().showsText("Venci a fase 3!"));
    tapWhenReady("shareCopyText");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Venci a fase 3!");
    driver().tap("shareCopyPicture");
    EXPECT_EQ(QGuiApplication::clipboard()->image(), QImage(picture));

    const QString pictures = service<Files>().path("Pictures");
    // A plain file at the folder's path makes the save fail, which the sheet must report while
    // staying open for another try.
    Files::replace(pictures, "a file where the folder should be");
    driver().tap("shareSave");
    EXPECT_TRUE(driver().showsText("Não foi possível salvar"));
    QFile::remove(pictures);
    driver().tap("shareSave");
    // Saving the same picture twice must leave one file, not two.
    driver().tap("shareSave");
    EXPECT_EQ(QDir(pictures).entryList(QDir::Files).size(), 1);

    // Without a picture there is nothing to save, so the save button has to be absent.
    service<Sharing>().share({"Solvira", "Meu código"});
    EXPECT_FALSE(driver().find("shareSave"));
    tapWhenReady("shareClose");
    EXPECT_FALSE(driver().find("shareSheet"));
}

TEST_F(SheetsTest, TheReviewOpensTheStorePageOrShowsItsAddress) {
    launch();
    const QString page = service<Settings>().text("links.store");
    int finished = 0;
    service<Review>().launch(nullptr, [&] { ++finished; });
    // With no browser the address is shown instead. The sheet must stay open, as the second tap
    // needs the same button, and the callback runs once over both taps.
    service<Headless>().hasBrowser = false;
    tapWhenReady("reviewYes");
    EXPECT_TRUE(driver().showsText(page));
    service<Headless>().hasBrowser = true;
    driver().tap("reviewYes");
    EXPECT_EQ(service<Headless>().openedLinks, QStringList{page});
    EXPECT_EQ(finished, 1);
}

TEST_F(SheetsTest, TheGalleryLeadsThroughPagesAndFoldersToAPicture) {
    launch();
    for (const char* name : {"a", "b", "c", "d"}) QDir(folder.path()).mkpath(QString("album/") + name);
    const QString picture = folder.filePath("album/e/Vó.PNG");
    // No folder "e" was made above, so savePng has to create it. The upper-case ending and the
    // accent must not hide the picture.
    savePng(driver().screenshot(), picture);
    InAppGallery gallery(folder.filePath("album/a"));
    QStringList answers;
    const auto pick = [&] { gallery.pick("", nullptr, [&](const QString& path) { answers << path; }); };

    pick();
    EXPECT_TRUE(driver().showsText("Não há fotos"));
    driver().key(Qt::Key_Escape);
    pick();
    // From "a" up to "album", which holds a to e. The next page starts with "e", so a page takes
    // four tiles; its first tile opens "e", and the first tile there is the picture.
    for (const char* name : {"galleryUp", "galleryNext", "galleryTile_0", "galleryTile_0"}) tapWhenReady(name);
    EXPECT_EQ(answers, QStringList({"", picture}));
}

TEST_F(SheetsTest, TheGalleryShowsNoPipeOrDeviceAndStaysUnderItsTop) {
    launch();
    const QString album = folder.filePath("album");
    QDir().mkpath(album + "/inner");
    const QString picture = album + "/foto.png";
    savePng(driver().screenshot(), picture);
    // Opening either for a thumbnail would wait for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(album + "/cano.png").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/stdout", album + "/saida.png"));

    GallerySheet sheet(album + "/inner", album);
    EXPECT_TRUE(sheet.hasParent);
    sheet.goUp();
    EXPECT_FALSE(sheet.hasParent);
    QStringList shown;
    for (const QVariant& tile : sheet.get_tiles()) shown << tile.toMap()["name"].toString();
    EXPECT_EQ(shown, QStringList({"foto.png", "inner"}));
    // Already at the top, so a further step up must change nothing.
    sheet.goUp();
    EXPECT_EQ(sheet.get_folderName(), "album");
}

}  // namespace
}  // namespace solvira
