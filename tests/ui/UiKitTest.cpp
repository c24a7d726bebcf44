/*
 * Exercises the widgets through real mouse, touch and key events and reads the outcome from
 * counters and texts that the sample scenes expose as properties. The later tests compare pixels
 * instead: photos, rings, emblems, buttons and the shadows of surfaces are checked in paintings or
 * screenshots. Positions are mostly given in canvas units and mapped to the window before use,
 * because the canvas is scaled to fit it. After a change a test waits or draws a frame before it
 * looks, so that the change has reached the screen.
 */
#include <QPainter>
#include <QQmlExpression>
#include <QTest>
#include <cmath>
#include <functional>

#include "engine/flowchart/Flowchart.h"
#include "engine/stage/Stage.h"
#include "support/AppTest.h"
#include "support/driver/Legibility.h"
#include "ui/ThemeValues.h"
#include "ui/UiFeedback.h"
#include "ui/containers/ShadedFace.h"
#include "ui/text/Photo.h"

namespace solvira {
namespace {

// Has to match the gallery, as the size check opens the sections 0 to 3 by index.
constexpr int kSections = 4;

class UiKit : public AppTest {
protected:
    void SetUp() override {
        showTestScene("ui/Gallery.qml");
        driver().wait(0.1);
    }

    // The gallery counts clicks and backs and names the open popup, so a test can tell whether
    // input got through without looking at pixels.
    QVariant reported(const char* property) { return driver().find("gallery")->property(property); }
    QPointF centreOf(const QString& name) { return driver().areaOf(name).center(); }
    void openSection(int index) { driver().tap(QString("sections_%1").arg(index)); }

    /// Puts a finger down on the first point, slides it to the second and lifts it.
    void touch(QPointF from, QPointF to) {
        constexpr int kSteps = 8;
        // Static, so that one touch device is registered and shared by all calls instead of a new
        // one for each.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        Stage& stage = service<Stage>();
        // Splits the way into eight equal steps, so a slide of 200 units moves 25 at a time, and
        // converts each point from canvas to window coordinates.
        const auto at = [&](int step) {
            return stage.canvas().mapToScene(from + (to - from) * step / kSteps).toPoint();
        };
        QTest::touchEvent(&stage.window(), screen).press(0, at(0));
        for (int step = 1; step <= kSteps; ++step) {
            // Each event is sent when its temporary sequence ends with the statement. The frame
            // after it lets the scene handle one move before the next, as a slow finger would.
            QTest::touchEvent(&stage.window(), screen).move(0, at(step));
            driver().frame();
        }
        QTest::touchEvent(&stage.window(), screen).release(0, at(kSteps));
        driver().frame();
    }
    // Still sends the eight moves, all on the same spot, which must count as a tap and not as a
    // slide.
    void touch(QPointF point) { touch(point, point); }
};

TEST_F(UiKit, ButtonsActOnReleaseByMouseAndTouchAndAnnounceTheTap) {
    int taps = 0;
    const Subscription listening = UiFeedback::tapped.subscribe([&] { ++taps; });

    driver().press(centreOf("play"));
    EXPECT_EQ(reported("clicks").toInt(), 0);
    driver().release();
    touch(centreOf("play"));
    EXPECT_EQ(reported("clicks").toInt(), 2);

    // The press begins on the button but is released near the left edge of the canvas, so it must
    // not count.
    driver().drag({centreOf("play"), {5, centreOf("play").y()}});
    driver().tap(centreOf("disabled"));
    EXPECT_EQ(reported("clicks").toInt(), 2);

    driver().tap("gift");
    EXPECT_EQ(reported("clicks").toInt(), 3);
    // Three clicks but two announcements: play by mouse and by touch, and not the gift.
    EXPECT_EQ(taps, 2) << "the gift is silent";
}

TEST_F(UiKit, BothTapsOfADoubleTapCount) {
    QQuickWindow& window = service<Stage>().window();
    // Sends both presses and releases at once to the window, and each of the two has to count as a
    // click.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, service<Stage>().canvas().mapToScene(centreOf("play")).toPoint());
    EXPECT_EQ(reported("clicks").toInt(), 2);
}

TEST_F(UiKit, EveryWidgetKeepsTheSizesThatOlderPlayersNeed) {
    EXPECT_GT(driver().areaOf("wordy").height(), driver().areaOf("play").height());
    for (int section = 0; section < kSections; ++section) {
        openSection(section);
        EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty());
    }
}

TEST_F(UiKit, APopupTakesAllInputAndEscapeClosesItBeforeThePage) {
    // The positions are noted before the popup opens, so that the taps below aim at what lies
    // under it.
    const QPointF sticker = centreOf("sticker");
    const QPointF aside = sticker - QPointF(200, 0);
    driver().tap("ask");
    driver().tap(sticker);
    touch(sticker);
    driver().drag({sticker, aside});
    touch(sticker, aside);
    EXPECT_EQ(reported("clicks").toInt(), 0);
    // The sticker can be dragged, so its place shows whether a drag got through the popup.
    EXPECT_EQ(centreOf("sticker"), sticker);
    driver().tap(centreOf("backButton"));
    touch(centreOf("backButton"));
    EXPECT_EQ(reported("backs").toInt(), 0);

    driver().tap("confirmYes");
    driver().wait(0.5);
    // Makes sure that the message really is long; with a short one the next check would prove
    // nothing.
    EXPECT_GT(driver().areaOf("longText").height(), 1500);
    EXPECT_TRUE(driver().canTap("messageOk")) << "a long message must not push its button off the screen";

    // The first Escape is used up by the popup, and only the second reaches the page.
    driver().key(Qt::Key_Escape);
    EXPECT_EQ(reported("popup").toString(), "");
    EXPECT_EQ(reported("backs").toInt(), 0);
    driver().key(Qt::Key_Escape);
    EXPECT_EQ(reported("backs").toInt(), 1);
}

TEST_F(UiKit, ScrollingByTouchPressesNothing) {
    const double before = centreOf("wordy").y();
    // Begins and ends on a button, so a slide mistaken for a press would raise the count.
    touch(centreOf("gift"), centreOf("play"));
    driver().wait(1);
    EXPECT_LT(centreOf("wordy").y(), before);
    EXPECT_EQ(reported("clicks").toInt(), 0);
}

TEST_F(UiKit, TheCueScrollsDownAndLeavesAtTheEnd) {
    EXPECT_FALSE(driver().canTap("wordy"));
    // At most five taps, so that a cue which never leaves fails the test instead of looping for
    // ever.
    for (int taps = 0; taps < 5 && driver().find("moreBelow"); ++taps) {
        driver().tap("moreBelow");
        driver().wait(1);
    }
    EXPECT_EQ(driver().find("moreBelow"), nullptr);
    EXPECT_TRUE(driver().canTap("wordy"));
}

TEST_F(UiKit, FieldsTakeInput) {
    openSection(1);
    driver().tap("music");
    EXPECT_FALSE(driver().find("music")->property("checked").toBool());

    const QRectF volume = driver().areaOf("volume");
    // Slid to the very edge, the value must reach exactly 1, not stop a little short of it.
    touch(volume.center(), {volume.right(), volume.center().y()});
    EXPECT_EQ(driver().find("volume")->property("value").toDouble(), 1);

    driver().tap("password");
    driver().type("maçã");
    EXPECT_FALSE(driver().showsText("maçã"));
    driver().tap("passwordReveal");
    EXPECT_EQ(driver().find("password")->property("displayText").toString(), "maçã");

    driver().tap("kinship");
    // The password had the focus until the list opened; the letter typed now must not end up in
    // it.
    driver().type("x");
    EXPECT_EQ(driver().find("password")->property("text").toString(), "maçã") << "the options cover the field";
    driver().tap("kinship_2");
    EXPECT_TRUE(driver().showsText("Parentesco: Neta"));
    EXPECT_EQ(driver().find("kinship_2"), nullptr);
}

TEST_F(UiKit, RowsAreReorderedByMouseAndTouch) {
    openSection(2);
    // A tap without a drag is not a move, so nothing may be reported.
    driver().tap("shopping_1");
    EXPECT_EQ(reported("lastMove").toString(), "");

    driver().drag({centreOf("shopping_0"), centreOf("shopping_2")});
    EXPECT_EQ(reported("lastMove").toString(), "0>2");

    // The target lies above the first row and is taken as position 0. Moving 0 to 2 turns rows A B
    // C D into B C A D, and 3 to 0 then gives D B C A, the order expected below.
    touch(centreOf("shopping_3"), {540, 10});
    EXPECT_EQ(reported("lastMove").toString(), "3>0");
    EXPECT_THAT(reported("shopping").toStringList(),
                testing::ElementsAre("Queijo de Minas", "Café", "Goiabada", "Pão francês"));
}

TEST_F(UiKit, TheDialogueBlocksOnlyWhileItWaitsAndTheSpotlightLetsItsTargetThrough) {
    // Sums the lightness of every eighth pixel in both directions, which is enough to compare two
    // shots of the same size.
    const auto lightness = [](const QImage& shot) {
        double sum = 0;
        for (int y = 0; y < shot.height(); y += 8) {
            for (int x = 0; x < shot.width(); x += 8) sum += shot.pixelColor(x, y).lightnessF();
        }
        return sum;
    };
    const double unshaded = lightness(driver().screenshot());
    component<Flowchart>().say({.text = "Toque em Jogar.", .target = driver().find("play")});
    driver().wait(0.5);
    EXPECT_LT(lightness(driver().screenshot()), unshaded * 0.9) << "the spotlight's shade is drawn";
    // The line is still waiting for its own button, so even the target it points at is blocked.
    driver().tap(centreOf("play"));
    EXPECT_EQ(reported("clicks").toInt(), 0);

    // Once the line is confirmed only the spotlight remains: it lets the tap on its target through
    // and still holds back the others.
    driver().tap("SayDialogButton");
    driver().tap(centreOf("backButton"));
    driver().tap("play");
    EXPECT_EQ(reported("backs").toInt(), 0);
    EXPECT_EQ(reported("clicks").toInt(), 1);
}

TEST_F(UiKit, AWaitingDialogueLeavesTheWayBackInReachButNothingElse) {
    // Has no target, so there is no spotlight, and the back button stays in reach.
    component<Flowchart>().say({.text = "Bem-vindo à galeria."});
    driver().wait(0.5);
    driver().tap(centreOf("play"));
    EXPECT_EQ(reported("clicks").toInt(), 0);
    driver().tap(centreOf("backButton"));
    EXPECT_EQ(reported("backs").toInt(), 1);
    EXPECT_TRUE(component<Flowchart>().waitsForTap) << "the line is still waiting";
}

TEST_F(UiKit, TheHandFollowsItsTargetAndLeavesWithIt) {
    component<Flowchart>().say({.text = "Aqui!", .target = driver().find("gift")});
    // Scrolls the list under the hand. One frame later the fingertip must again be within one unit
    // of the gift.
    driver().find("buttons")->property("flickable").value<QObject*>()->setProperty("contentY", 200);
    driver().frame();
    EXPECT_LT(QLineF(centreOf("fingertip"), centreOf("gift")).length(), 1);

    // The target is destroyed while the hand still points at it, so the hand must not keep using
    // it and has to go by the next frame.
    delete driver().find("gift");
    driver().frame();
    EXPECT_EQ(driver().find("fingertip"), nullptr);
}

TEST_F(UiKit, APhotoIsCroppedToACircleAndAMissingFileIsNotShown) {
    constexpr QRect kMiddleThird(100, 0, 100, 100);
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    // The painter is a temporary and ends with the statement, so the picture is complete before it
    // is saved.
    QPainter(&wide).fillRect(kMiddleThird, Qt::blue);
    ASSERT_TRUE(wide.save(folder.filePath("wide.png")));

    Photo photo;
    photo.setSize({50, 50});
    // Given as a file URL here and as a plain path in the next test; both forms must load.
    photo.source = QUrl::fromLocalFile(folder.filePath("wide.png")).toString();
    QImage painted(50, 50, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    photo.paint(&painter);
    // The point lies 22 units from the centre, inside the circle of radius 25. It is blue only if
    // the picture was cropped to its middle, as squeezing the whole width in would put red there.
    EXPECT_EQ(painted.pixelColor(3, 25), QColor(Qt::blue));
    // About 32 units from the centre, so outside the circle, and it must stay transparent.
    EXPECT_EQ(painted.pixelColor(2, 2).alpha(), 0);

    photo.source = folder.filePath("missing.png");
    EXPECT_FALSE(photo.ready);
}

TEST_F(UiKit, APaintedItemHasAsManyPixelsAsTheScreenShowsOfIt) {
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QPainter(&wide).fillRect(100, 0, 100, 100, Qt::blue);
    ASSERT_TRUE(wide.save(folder.filePath("wide.png")));

    auto* photo = new Photo(driver().find("gallery"));
    // Lifts the photo above the rest of the gallery, so that the screenshot shows it and nothing
    // in front of it.
    photo->setZ(1000);
    photo->setSize({400, 400});
    // Without rounding, the corners can be probed below.
    photo->radius = 0;
    photo->source = folder.filePath("wide.png");
    const QImage shot = driver().screenshot();
    const double scale = service<Stage>().canvas().scale();
    ASSERT_LT(scale, 1) << "the window is smaller than the canvas";
    // At a scale of 0.5, for example, the 400 units need a texture of 200 pixels. At scale 1 both
    // numbers would agree in any case, hence the check before.
    EXPECT_EQ(photo->textureSize(), (QSizeF(400, 400) * scale).toSize());

    // Cropped to its middle third, and painted across the whole item all the same.
    for (const QPointF corner : {QPointF(8, 8), QPointF(392, 392)}) {
        const QPoint pixel = photo->mapToScene(corner).toPoint();
        EXPECT_EQ(shot.pixelColor(pixel), QColor(Qt::blue)) << corner.x();
    }
}

TEST_F(UiKit, APaintedItemShowsEachNewPainting) {
    openSection(3);
    QQuickItem* ring = driver().find("ring");
    ASSERT_NE(ring, nullptr);
    // Five eighths of the way round, clockwise from twelve o'clock, in the middle of the ring's stroke.
    const double radius = (std::min(ring->width(), ring->height()) - ring->property("thickness").toDouble() - 2) / 2;
    const QPoint probe =
        ring->mapToScene(ring->boundingRect().center() + QPointF(-radius, radius) / std::sqrt(2.0)).toPoint();
    const auto shown = [&](double value) {
        ring->setProperty("value", value);
        driver().wait(1);
        return driver().screenshot().pixelColor(probe);
    };
    const QColor filled = ring->property("color").value<QColor>();
    const QColor track = ring->property("trackColor").value<QColor>();
    EXPECT_EQ(shown(0.75), filled);
    EXPECT_EQ(shown(0.25), track);
    // Goes back to the first value, so that a ring which repaints only once, or only when it
    // shrinks, fails.
    EXPECT_EQ(shown(0.75), filled);
}

class Emblems : public AppTest {
protected:
    void SetUp() override {
        showTestScene("ui/Emblems.qml");
        driver().wait(0.1);
        emblem = driver().find("emblem");
        ASSERT_NE(emblem, nullptr);
    }

    QQuickItem* scene() { return driver().find("emblems"); }
    /// The items that the emblem shows.
    std::vector<QQuickItem*> shown() {
        std::vector<QQuickItem*> items;
        for (QQuickItem* child : emblem->childItems()) {
            if (child->isVisible()) items.push_back(child);
        }
        return items;
    }
    QColor pixelOf(const QString& name, QPointF at) {
        const QQuickItem* item = driver().find(name);
        // Taken without alpha, so the result compares equal to an opaque theme colour.
        return QColor(driver().screenshot().pixel(item->mapToScene(at).toPoint()));
    }
    /// How many pixels of the area, in the item's own units, have the colour.
    int pixelsOf(const QString& name, const QColor& colour, QRectF area) {
        const QQuickItem* item = driver().find(name);
        const QImage shot = driver().screenshot();
        // Cut to the window, as the areas may reach beyond the item and so beyond the picture,
        // where no pixel can be read.
        const QRect pixels = item->mapRectToScene(area).toAlignedRect() & shot.rect();
        int count = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            // Counts exact matches only; the smoothed edges of an icon are left out, which is why
            // the tests ask for a minimum.
            for (int x = pixels.left(); x <= pixels.right(); ++x) count += shot.pixelColor(x, y) == colour;
        }
        return count;
    }

    QQuickItem* emblem = nullptr;
};

TEST_F(Emblems, AnEmblemShowsItsPictureOrElseItsIconAndHidesWithNeither) {
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0]->inherits("solvira::Picture"));
    EXPECT_EQ(shown()[0]->size(), QSizeF(120, 120));
    EXPECT_TRUE(emblem->isVisible());

    scene()->setProperty("glyph", "star");
    driver().wait(0.1);
    EXPECT_TRUE(shown()[0]->inherits("solvira::Picture")) << "a picture comes before an icon";

    // An icon is drawn by the emblem itself, in its colour, within its square.
    scene()->setProperty("picture", "");
    driver().wait(0.1);
    // The icon makes no child item, so its pixels have to be counted instead.
    EXPECT_TRUE(shown().empty());
    const QColor danger("#9A1F1F");
    EXPECT_GT(pixelsOf("emblem", danger, QRectF(0, 0, 120, 120)), 600);
    // An area reaching 60 units further on each side holds no more pixels of the colour, so
    // nothing is drawn outside the square.
    EXPECT_EQ(pixelsOf("emblem", danger, QRectF(-60, -60, 240, 240)),
              pixelsOf("emblem", danger, QRectF(0, 0, 120, 120)));

    emblem->setProperty("size", 90);
    scene()->setProperty("glyph", "home");
    driver().wait(0.1);
    EXPECT_EQ(emblem->size(), QSizeF(90, 90));
    EXPECT_GT(pixelsOf("emblem", danger, QRectF(0, 0, 90, 90)), 300);
    EXPECT_EQ(pixelsOf("emblem", danger, QRectF(-60, -60, 240, 240)), pixelsOf("emblem", danger, QRectF(0, 0, 90, 90)));
    emblem->setProperty("color", QColor("#0A5560"));
    driver().wait(0.1);
    // Not a pixel of the former colour may remain, which shows that the icon was painted again and
    // not painted over.
    EXPECT_EQ(pixelsOf("emblem", danger, QRectF(-60, -60, 240, 240)), 0);
    EXPECT_GT(pixelsOf("emblem", QColor("#0A5560"), QRectF(0, 0, 90, 90)), 300);

    scene()->setProperty("glyph", "");
    driver().wait(0.1);
    EXPECT_FALSE(emblem->isVisible());
    EXPECT_TRUE(shown().empty());

    // Coming from the hidden state, the emblem has to show itself again as well as its picture.
    scene()->setProperty("picture", "ui/art/coin");
    driver().wait(0.1);
    EXPECT_TRUE(emblem->isVisible());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0]->property("source").toString(), "ui/art/coin");
}

TEST_F(Emblems, AButtonSinksAndDarkensWhileHeldAndADisabledOneLiesFlat) {
    const QQuickItem* button = driver().find("press");
    // Just under the face's top edge, and beside the words.
    const QPointF top(button->width() / 2, 6);
    const QPointF side(40, button->height() / 2);
    const QColor primary("#0A5560");
    // The detour through rgb() rounds the darker shade to eight bits per channel, as it is in a
    // screenshot; otherwise the comparison could fail on the rounding.
    const QColor pressed(primary.darker(106).rgb());
    EXPECT_EQ(pixelOf("press", top), primary);
    EXPECT_EQ(pixelOf("press", side), primary);

    driver().press(driver().areaOf("press").center());
    driver().wait(0.5);
    EXPECT_NE(pixelOf("press", top), primary) << "the face has sunk below its top edge";
    // Neither the plain nor the darker face is there any more: the face has moved down and left
    // this point.
    EXPECT_NE(pixelOf("press", top), pressed);
    EXPECT_EQ(pixelOf("press", side), pressed);
    driver().release();
    driver().wait(0.5);
    EXPECT_EQ(pixelOf("press", top), primary);
    EXPECT_EQ(pixelOf("press", side), primary);

    const QColor sand("#F1E6D0");
    // Lying flat, the disabled button has no face at the point near the top, only beside the
    // words.
    EXPECT_NE(pixelOf("off", top), sand);
    EXPECT_EQ(pixelOf("off", side), sand);
    EXPECT_EQ(pixelOf("outlined", top), QColor(Qt::white)) << "inside its outline";
}

TEST_F(Emblems, TheKitsItemsDrawWithTheThemesValues) {
    const auto theme = [&](const char* name) {
        // Evaluated in the scene's own context, so the name resolves as it does in the scene's
        // QML. This catches a value that differs from the constant the C++ items draw with.
        QQmlExpression expression(qmlContext(scene()), scene(), QString("Theme.") + name);
        return expression.evaluate();
    };
    EXPECT_EQ(theme("card").value<QColor>(), ThemeValues::card);
    EXPECT_EQ(theme("ink").value<QColor>(), ThemeValues::ink);
    EXPECT_EQ(theme("shadow").value<QColor>(), ThemeValues::shadow);
    EXPECT_EQ(theme("iconSize").toInt(), ThemeValues::iconSize);
    EXPECT_EQ(theme("iconFamily").toString(), ThemeValues::iconFamily);
    EXPECT_EQ(theme("radius").toInt(), ThemeValues::radius);
    EXPECT_EQ(theme("lip").toInt(), ThemeValues::lip);
    EXPECT_EQ(theme("quick").toInt(), ThemeValues::quick);
}

class SurfaceLook : public AppTest, public testing::WithParamInterface<QSize> {};

TEST_P(SurfaceLook, ASurfaceCastsItsShadowWhereItDidAtAnyScale) {
    // Set before the scene is shown, so that it opens at this window size.
    options.windowSize = GetParam();
    showTestScene("ui/Shadows.qml");
    driver().wait(0.1);
    ASSERT_NE(driver().find("shadows"), nullptr);
    const QQuickItem& canvas = service<Stage>().canvas();
    // Each surface has a reference picture beside it, this far to the right in canvas units.
    const double beside = driver().find("shadows")->property("across").toDouble();
    const QImage shown = driver().screenshot();
    // Saves the screenshot for viewing when the variable names a folder; without it nothing is
    // written.
    if (const QString folder = qEnvironmentVariable("SOLVIRA_SHOTS"); !folder.isEmpty()) {
        shown.save(QString("%1/shadows-%2.png").arg(folder).arg(GetParam().width()));
    }
    const QVariantList kinds = driver().find("shadows")->property("kinds").toList();
    // The distance in whole pixels, so 500 units at a scale of 0.5 give 250.
    const int apart = qRound(beside * canvas.scale());
    // This corner must stay bare, as all darkness is measured against it.
    const QRgb paper = shown.pixel(2, 2);
    // How much darker than the paper an area is, in the surface's picture and in the one beside it.
    const auto darkness = [&](const QRect& area, int shift) {
        double sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = shown.pixel(x + shift, y);
                // A pixel that is 10 darker in each channel adds 30, and one lighter than the
                // paper takes away.
                sum += qRed(paper) - qRed(pixel) + qGreen(paper) - qGreen(pixel) + qBlue(paper) - qBlue(pixel);
            }
        }
        return sum;
    };

    for (int index = 0; index < kinds.size(); ++index) {
        const QQuickItem* surface = driver().find(QString("surface_%1").arg(index));
        ASSERT_NE(surface, nullptr) << index;
        // It draws itself: the shadow and the face make no items of their own.
        EXPECT_TRUE(surface->childItems().isEmpty()) << index;
        const double elevation = surface->property("elevation").toDouble();
        const double radius = surface->property("radius").toDouble();
        const double w = surface->width();
        const double h = surface->height();
        const auto onScreen = [&](double x, double y, double width, double height) {
            return surface->mapRectToScene(QRectF(x, y, width, height)).toAlignedRect();
        };
        // The reference must lie wholly inside the picture, since reading pixels outside it gives
        // no usable value.
        ASSERT_TRUE(
            shown.rect().contains(onScreen(-elevation, -4, w + 2 * elevation, h + 2 * elevation).translated(apart, 0)));

        // The shadow is as dark at its sides and below, to the smoothing of its edges: about a row of pixels along
        // each. (The former one was a pixel wider on one side or the other, as its edges rounded.)
        const double across = elevation + 1;
        const std::pair<const char*, std::vector<QRect>> sides[] = {
            {"sides", {onScreen(-across, 0, across, h + elevation), onScreen(w, 0, across, h + elevation)}},
            {"below", {onScreen(-across, h, w + 2 * across, elevation + 4)}},
        };
        for (const auto& [side, areas] : sides) {
            double got = 0;
            double wanted = 0;
            // The total length of the edges measured, in pixels, so that the limits below grow
            // with the size of the surface and the window.
            int along = 0;
            for (const QRect& area : areas) {
                got += darkness(area, 0);
                wanted += darkness(area, apart);
                along += std::max(area.width(), area.height());
            }
            // Asks for some shadow in the reference first; two areas without any would agree and
            // prove nothing.
            EXPECT_GT(wanted, along * 6) << "kind " << index << ", " << side << ": the former shadow shows";
            // A tenth of the darkness plus 45 for each pixel of length: with 20000 wanted along
            // 200 pixels the results may differ by 11000.
            EXPECT_NEAR(got, wanted, 0.1 * wanted + along * 45) << "kind " << index << ", " << side;
        }
        // No line parts the face.
        const double inset = surface->property("border").value<QObject*>()->property("width").toDouble() + 2;
        int unlike = 0;
        // The two rectangles form a cross that leaves out the rounded corners.
        for (const QRect& inside : {onScreen(radius, inset, w - 2 * radius, h - 2 * inset),
                                    onScreen(inset, radius, w - 2 * inset, h - 2 * radius)}) {
            // Skips the outermost pixels, because the rectangles were rounded outwards to whole
            // pixels and may touch the edge.
            for (int y = inside.top() + 1; y < inside.bottom(); ++y) {
                for (int x = inside.left() + 1; x < inside.right(); ++x) {
                    unlike += shown.pixel(x, y) != shown.pixel(x + apart, y);
                }
            }
        }
        EXPECT_EQ(unlike, 0) << "kind " << index;
    }
}

TEST_P(SurfaceLook, AShadowOrFaceThatComesLaterIsDrawnWhereTheSurfaceIs) {
    options.windowSize = GetParam();
    showTestScene("ui/Shadows.qml");
    driver().wait(0.1);
    const QImage first = driver().screenshot();

    std::vector<QQuickItem*> surfaces;
    // Runs until an index has no surface, so the scene can hold any number of them; the check
    // below refuses none at all.
    for (int index = 0; QQuickItem* surface = driver().find(QString("surface_%1").arg(index)); ++index) {
        surfaces.push_back(surface);
    }
    ASSERT_FALSE(surfaces.empty());
    std::vector<std::pair<double, QColor>> looks;
    for (QQuickItem* surface : surfaces) {
        looks.emplace_back(surface->property("elevation").toDouble(), surface->property("color").value<QColor>());
        // Takes away shadow and face, so that both have to be made anew when the look is put back.
        surface->setProperty("elevation", 0);
        surface->setProperty("color", QColor(Qt::transparent));
    }
    driver().wait(0.1);
    // The picture is not used: it makes sure that the bare surfaces have been drawn before their
    // look returns.
    driver().screenshot();
    for (size_t index = 0; index < surfaces.size(); ++index) {
        surfaces[index]->setProperty("elevation", looks[index].first);
        surfaces[index]->setProperty("color", looks[index].second);
    }
    driver().wait(0.1);
    // Every pixel must match, so a shadow drawn in the wrong order or place fails.
    EXPECT_EQ(driver().screenshot(), first);
}

TEST_F(AppTest, ThePicturesKeptForLaterSurfacesStayWithinTheirBudget) {
    showTestScene("ui/Shadows.qml");
    driver().wait(0.1);
    QQuickItem* surface = driver().find("surface_0");
    ASSERT_NE(surface, nullptr);
    // Each shade is a picture of its own: far more of them than are kept.
    const auto paintShades = [&](int from, int to) {
        for (int shade = from; shade < to; ++shade) {
            // No two shades are alike: red runs from 0 to 255 and green then goes up by 64, so
            // shade 300 is (44, 64, 90).
            surface->setProperty("color", QColor(shade % 256, 64 * (shade / 256), 90));
            // A frame for each shade, or only the last one set would be painted.
            driver().frame();
        }
        return ShadedFace::keptPictureBytes();
    };
    const qsizetype before = ShadedFace::keptPictureBytes();
    // Twenty new shades must raise the total, which proves that pictures are kept at all; the 980
    // after them must not lift it over the limit.
    EXPECT_GT(paintShades(0, 20), before);
    EXPECT_LE(paintShades(20, 1000), ShadedFace::keptPictureBytesAtMost);
}

INSTANTIATE_TEST_SUITE_P(Widths, SurfaceLook, testing::Values(QSize(540, 960), QSize(972, 1728), QSize(1080, 1920)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             // Names each run after its window width, for example 540.
                             return QString::number(info.param.width()).toStdString();
                         });

}  // namespace
}  // namespace solvira
