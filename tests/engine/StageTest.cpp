/*
 * Checks what the stage shows and how it is reached: scaling, pictures, accessibility, the back
 * key and the driver's text commands. Canvas tests run in a window half as wide as the scene, so
 * screenshots count window pixels while areas count scene units. The scene notes what it hears in
 * one string, which shows where a tap or key ended up. Tests of the first frame launch without a
 * scene, and the table test needs no application.
 */
#include <QAccessible>
#include <QQmlComponent>

#include "engine/Table.h"
#include "engine/stage/Artwork.h"
#include "engine/stage/Picture.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"
#include "support/AppTest.h"
#include "support/driver/CommandLine.h"

namespace solvira {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Canvas : public AppTest {
protected:
    void SetUp() override {
        // Has to be set before the scene is shown, as that opens the window. A width of 540 for
        // the scene's 1080 gives a scale of one half, so the height of 1200 becomes 2400 units.
        options.windowSize = {540, 1200};
        showTestScene("engine/Canvas.qml");
    }

    Json run(const QString& line) { return runCommand(driver(), line); }
    static QString heard() { return scenes().activeItem()->property("heard").toString(); }

    Json listed(const QString& name) {
        // The copy is needed: run returns a temporary, and a reference into it would dangle once
        // the loop begins.
        for (const Json& item : Json(run("items")["items"])) {
            if (item["name"] == name.toStdString()) return item;
        }
        return {};
    }
};

TEST_F(Canvas, ATallWindowGainsHeightAndPicturesAreColouredAndSharp) {
    EXPECT_EQ(scenes().activeItem()->size(), QSizeF(1080, 2400));
    EXPECT_EQ(driver().areaOf("swatch"), QRectF(0, 0, 400, 200));
    const QImage shot = driver().screenshot();
    // The swatch is 400 units wide, so 200 pixels here, and its colours meet in the middle. Pure
    // colours in the neighbouring pixels 99 and 100 show that the edge is not blurred.
    EXPECT_EQ(shot.pixelColor(99, 50), QColor("#00ff00"));
    EXPECT_EQ(shot.pixelColor(100, 50), QColor("#0000ff"));
}

TEST_F(Canvas, APictureInAHiddenParentIsDrawnWhenItShows) {
    EXPECT_EQ(driver().screenshot().pixelColor(349, 25), QColor("white"));
    scenes().activeItem()->findChild<QQuickItem*>("drawer")->setVisible(true);
    EXPECT_EQ(driver().screenshot().pixelColor(349, 25), QColor("#00ff00"));
}

TEST_F(Canvas, TheRenderingsOfASceneGoOnceTheNextSceneIsDrawn) {
    // Draws the scene so that there are renderings to keep; without them the zero at the end would
    // prove nothing.
    driver().screenshot();
    EXPECT_GT(service<Artwork>().keptBytes(), 0);

    scenes().add("Empty", "Engine/Scene.qml");
    driver().loadScene("Empty");
    // The old renderings go once the next scene has been drawn, so it is drawn here before the
    // short wait.
    driver().screenshot();
    driver().wait(0.1);
    EXPECT_EQ(service<Artwork>().keptBytes(), 0);
}

TEST_F(Canvas, ItemsAnswerAScreenReaderOnceOneTurnsAccessibilityOn) {
    const auto make = [](const QString& words) {
        QQmlComponent component(&service<Stage>().qml());
        // The words go into the QML source unescaped, so they must not contain a single quote.
        component.setData(("import QtQuick\nText { text: '" + words +
                           "'; Accessible.role: Accessible.StaticText; Accessible.name: text }")
                              .toUtf8(),
                          {});
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        // This places the item in the scene but does not hand over ownership, which stays with the
        // returned pointer. If the QML fails to build, the caller gets null.
        if (item) item->setParentItem(scenes().activeItem());
        return item;
    };
    const std::unique_ptr<QQuickItem> before = make("Before");
    ASSERT_NE(before, nullptr);
    const QAccessibleInterface* unheard = QAccessible::queryAccessibleInterface(before.get());
    EXPECT_FALSE(unheard && unheard->isValid());

    // The switch holds for the whole process, so the destructor turns it off again even when an
    // ASSERT leaves the test early.
    struct ScreenReader {
        ScreenReader() { QAccessible::setActive(true); }
        ~ScreenReader() { QAccessible::setActive(false); }
    } reader;
    const std::unique_ptr<QQuickItem> after = make("After");
    // The item made before the switch must answer as well as the one made after it.
    for (const auto& [item, words] : {std::pair{before.get(), "Before"}, std::pair{after.get(), "After"}}) {
        SCOPED_TRACE(words);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(item);
        ASSERT_TRUE(heard && heard->isValid());
        EXPECT_EQ(heard->role(), QAccessible::StaticText);
        EXPECT_EQ(heard->text(QAccessible::Name), words);
    }
}

TEST_F(Canvas, MissingContentIsReported) {
    qobject_cast<Picture*>(driver().find("swatch"))->source = "nowhere/art/nothing";
    EXPECT_EQ(phrase("No/Such/Key"), "No/Such/Key");
    // Reading the state leaves the warnings in place: takeWarnings still hands over both, in the
    // order in which they arose.
    EXPECT_EQ(run("state")["warnings"].size(), 2);
    EXPECT_THAT(driver().takeWarnings(),
                ElementsAre("Missing picture: nowhere/art/nothing", "Missing phrase: No/Such/Key"));
}

TEST_F(Canvas, TheBackKeyGoesToWhatWasShownLast) {
    driver().tap("open");
    EXPECT_FALSE(listed("open")["reachable"]);
    EXPECT_FALSE(run("tap open")["ok"]);
    // The first press is used up by what the tap opened, so the scene hears nothing until the
    // second.
    run("key Escape");
    EXPECT_EQ(heard(), "");
    run("key Escape");
    EXPECT_EQ(heard(), "scene ");
}

TEST_F(Canvas, TheDriverTypesScrollsAndSeesCutText) {
    run("tap 200 900");
    // What follows the command's name is typed as a whole, with its space and accented letters.
    run("type Conceição 1");
    EXPECT_EQ(listed("field")["text"], "Conceição 1");
    EXPECT_EQ(listed("field")["w"], 400);
    EXPECT_TRUE(listed("cut")["truncated"]);

    EXPECT_FALSE(run("tap far")["ok"]);
    run("scroll far");
    run("tap far");
    EXPECT_EQ(heard(), "far ");
}

TEST_F(Canvas, TheDriverRefusesWhatMakesNoSense) {
    for (const char* line : {"dance", "tap", "tap off", "tap nothing", "wait soon", "wait -1", "drag 1 2 3", "release",
                             "scene Nowhere", "clock noon", "network maybe", "key Nonsense", "shot /proc/none.png"}) {
        EXPECT_FALSE(run(line)["ok"]) << line;
    }
}

// Has no SetUp of its own that shows a scene, so the test can look at the window before one
// stands.
class FirstFrame : public AppTest {};

TEST_F(FirstFrame, TheWindowOpensOnThePaperOfTheThemeUntilTheFirstSceneStands) {
    launch();
    Stage& stage = service<Stage>();
    stage.coverUntilFirstScene();
    QQmlComponent theme(&stage.qml());
    theme.setData("import QtQuick\nimport Solvira.Ui\nQtObject { readonly property color paper: Theme.paper }", {});
    const std::unique_ptr<QObject> colours(theme.create());
    ASSERT_TRUE(colours) << theme.errorString().toStdString();
    // The expected colour is read from the theme through QML, so a change of the theme does not
    // break the test.
    EXPECT_EQ(driver().screenshot().pixelColor(270, 700), colours->property("paper").value<QColor>());
    driver().wait(0.1);
    EXPECT_FALSE(stage.hasBeenShown()) << "what waits for the first screen waits for a scene";

    showTestScene("engine/Canvas.qml");
    EXPECT_EQ(driver().screenshot().pixelColor(99, 50), QColor("#00ff00"));
    driver().wait(0.1);
    EXPECT_TRUE(stage.hasBeenShown());
}

TEST(Table, AnErrorNamesTheFileAndTheField) {
    const std::vector<TableValue> rows = TableValue::load(testFile("engine/table.json"))["levels"].items();
    EXPECT_EQ(rows[0]["cells"].as<int>(), 4);
    // A wrong type is reported when the value is converted, a missing field already when it is
    // looked up. Rows count from zero in the message, so the second is levels[1].
    EXPECT_THAT([&] { rows[1]["cells"].as<int>(); },
                ThrowsMessage<ContentError>(HasSubstr("table.json: levels[1].cells must be a whole number")));
    EXPECT_THAT([&] { rows[0]["time"]; }, ThrowsMessage<ContentError>(HasSubstr("levels[0].time is missing")));
}

}  // namespace
}  // namespace solvira
