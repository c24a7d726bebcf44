/*
 * Checks how a look becomes a painted figure, from stored preferences and presets through the
 * wardrobe's outfit down to the pixels, and how figures on a test scene move, drop in and have
 * their pictures kept. The pixel tests need no scene: they paint with a FigurePainter into a small
 * image and compare whole images. The others call showFigures and then read named figures,
 * components or a screenshot. Preferences written before that call set the scene up, while those
 * written after it test that a figure follows a change.
 */
#include "city/avatar/figure/FigurePainter.h"
#include "city/avatar/look/Wardrobe.h"
#include "city/avatar/scene/CarregarPersonagem.h"
#include "city/avatar/scene/DropCharacterSQ.h"
#include "city/avatar/scene/MenuAvatarManager.h"
#include "engine/Table.h"
#include "engine/stage/Artwork.h"
#include "platform/Preferences.h"
#include "support/AppTest.h"

#include <QDir>
#include <QDirIterator>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace solvira {
namespace {

// The app is launched in the constructor, so a test can use services and tables from its first
// line. The helpers figure and lookOf dereference what they find by name, so the scene that holds
// the object must be shown before they are called.
class AvatarTest : public AppTest {
protected:
    AvatarTest() { launch(); }

    static Preferences& preferences() { return service<Preferences>(); }
    void showFigures() { showTestScene("city/avatar/Figures.qml"); }
    AvatarFigure& figure(const QString& name) { return *qobject_cast<AvatarFigure*>(driver().find(name)); }
    static const Look& lookOf(const QString& name) { return world().findByName<AvatarManagerV2>(name)->look(); }
    static const Look& presetOf(jogoAtual place) { return table<VisualFixoChar>().presetFor(place)->look; }

    static QImage picture(const Look& look, FigureView view) {
        // This overload makes a new painter for each picture. A test that wants to see what a
        // painter carries over from one picture to the next makes its own and passes it to the
        // overload below.
        FigurePainter painter(table<Wardrobe>().outfitOf(look), contentPath("avatar/art"));
        return picture(painter, look, view);
    }
    /// The rows `top` to `top + height` of a figure 200 pixels tall.
    static QImage picture(FigurePainter& figure, const Look& look, FigureView view, int top = 0, int height = 200) {
        QImage image(120, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The figure's origin lands in the middle of the 120 pixels and 195 rows down the full
        // figure. Taking `top` away slides the figure up under a shorter image: with `top` at 70
        // the origin lies at row 125, and row 0 of the image is row 70 of the figure.
        painter.translate(60, 195 - top);
        painter.scale(0.2, 0.2);
        figure.paint(painter, placeFigure(poseOf(Stance::Stand, 0), {}, view, look.isMale()).layers, view);
        return image;
    }
};

// Each look differs from the plain one in a single number, so a picture equal to the plain one
// means that the item adds nothing to see in that view.
TEST_F(AvatarTest, EveryItemOfTheWardrobeShows) {
    // Each row ties a number of the look to the list of the rail that it indexes. Both are member
    // pointers, so one loop can set the number and find the drawing's name for the message.
    const std::pair<int Look::*, WardrobeRail::Items WardrobeRail::*> rows[] = {
        {&Look::numCabelo, &WardrobeRail::cabelos},        {&Look::numCamisa, &WardrobeRail::camisas},
        {&Look::numCalca, &WardrobeRail::calcas},          {&Look::numOculos, &WardrobeRail::oculos},
        {&Look::numFaceHair, &WardrobeRail::cabeloFacial}, {&Look::numAcessCab, &WardrobeRail::chapeus}};
    for (const Look plain : {Look{.sexo = Look::kFemale}, Look{.sexo = Look::kMale}}) {
        for (const auto& [number, list] : rows) {
            // The rail is asked for by look, so the woman's and the man's lists are each walked to
            // their own length.
            const WardrobeRail::Items& items = table<Wardrobe>().railFor(plain).*list;
            Look look = plain;
            for (look.*number = 1; look.*number < std::ssize(items); ++(look.*number)) {
                for (const FigureView view : {FigureView::Front, FigureView::Side})
                    EXPECT_NE(picture(look, view), picture(plain, view)) << qPrintable(items[look.*number].drawing);
            }
        }
    }
}

// Strokes tinted as they are painted must give the pixels of a drawing tinted in its text and kept as a picture.
TEST_F(AvatarTest, StrokesPaintEveryLayerAsATintedPictureWould) {
    // In each pair the first colour is the one written in the drawings and the second is the one
    // to be painted in its place.
    const std::vector<Strokes::Tint> tints = {
        {0xF4CBA8, 0x8D5524}, {0xE2AF88, 0x7A4532}, {0xB9805B, 0x4A2A18}, {0xF0A98E, 0xC0604A}, {0xB9B4AE, 0xE3BC66},
        {0xDAD6D1, 0xFFDE96}, {0x97918B, 0x6C5034}, {0x7D7772, 0x3F2D1C}, {0xB8B3AD, 0x8C6843}, {0xD9D5D0, 0xB38556},
        {0x96908A, 0x5E4030}, {0xA283CE, 0xD9534A}, {0x8465B2, 0xA74039}};
    // Both sides of a comparison are painted through this, so they share size, format, smoothing
    // and placing, and a difference can only come from the painting itself.
    const auto paintedAs = [](const std::function<void(QPainter&)>& paint, const QTransform& place) {
        QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(place);
        paint(painter);
        return image;
    };
    // The second place turns the layer and scales it unevenly, which brings out differences in
    // line widths and edges that an upright, even scale could hide.
    const QTransform places[] = {QTransform::fromTranslate(80, 80).scale(0.5, 0.5),
                                 QTransform::fromTranslate(70, 90).rotate(-23).scale(0.31, 0.29)};
    // A layer is a group whose tag begins with its id, and that id is what the renderer is later
    // asked to paint on its own.
    static const QRegularExpression layerName(R"re(<g id="([^"]+)")re");
    int layers = 0;
    for (QDirIterator files(contentPath("avatar/art"), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QString tintedSvg = svg;
        // The search is for upper case and the tint goes in as lower case. As the replacing is
        // case-sensitive, a colour already put in cannot be taken for one of the later pairs and
        // tinted twice.
        for (const Strokes::Tint& tint : tints)
            tintedSvg.replace(QColor(tint.standIn).name().toUpper(), QColor(tint.tint).name());
        QSvgRenderer plain(svg.toUtf8());
        QSvgRenderer tinted(tintedSvg.toUtf8());
        for (const QRegularExpressionMatch& match : layerName.globalMatch(svg)) {
            const QString name = match.captured(1);
            const QRectF bounds = plain.boundsOnElement(name);
            // The strokes are recorded from the untinted drawing and get their colours only when
            // painted, while the picture they are compared with comes from the text that was
            // tinted beforehand.
            const Strokes strokes = Strokes::record([&](QPainter& recorder) { plain.render(&recorder, name, bounds); });
            QPicture picture;
            QPainter recorder(&picture);
            tinted.render(&recorder, name, bounds);
            recorder.end();
            EXPECT_EQ(strokes.leftOut(), 0) << qPrintable(file.fileName()) << ' ' << qPrintable(name);
            for (const QTransform& place : places) {
                const QImage expected = paintedAs([&](QPainter& p) { p.drawPicture(0, 0, picture); }, place);
                EXPECT_EQ(paintedAs([&](QPainter& p) { strokes.paint(p, tints); }, place), expected)
                    << qPrintable(file.fileName()) << ' ' << qPrintable(name);
                // Nothing is painted outside what the strokes say they reach, but for the smoothing of edges.
                const QRect reach = place.mapRect(strokes.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
                // The reach is cleared after the strokes are painted, and the result must equal an
                // untouched image. The transform is reset first because the reach is already in
                // pixels of the image.
                EXPECT_EQ(paintedAs(
                              [&](QPainter& p) {
                                  strokes.paint(p, tints);
                                  p.setCompositionMode(QPainter::CompositionMode_Clear);
                                  p.resetTransform();
                                  p.fillRect(reach, Qt::black);
                              },
                              place),
                          paintedAs([](QPainter&) {}, place))
                    << qPrintable(file.fileName()) << ' ' << qPrintable(name);
            }
            ++layers;
        }
    }
    // Without this the test would also pass if the folder were empty or the pattern matched no
    // group.
    EXPECT_GT(layers, 200);
}

// The first colour is painted again after the second. Each picture has its own painter, so a
// change in the last one would have to come from something kept outside the painters.
TEST_F(AvatarTest, ADrawingSharedByTwoHairColoursPaintsEachInItsOwn) {
    const Look first{.numColor = 4};
    const QImage firstPicture = picture(first, FigureView::Front);
    EXPECT_NE(picture(Look{.numColor = 0}, FigureView::Front), firstPicture);
    EXPECT_EQ(picture(first, FigureView::Front), firstPicture);
}

TEST_F(AvatarTest, APartOfAFigureAndAViewShownLaterPaintAsTheWholeAndTheFirstWould) {
    const Look look{.sexo = Look::kMale, .numCabelo = 3, .numFaceHair = 1};
    const QImage whole = picture(look, FigureView::Front);
    for (const int top : {0, 70, 150}) {
        // The strip has to be the first thing that this painter paints, so the whole figure
        // painted after it shows whether the parts skipped at first are still made up for.
        FigurePainter painter(table<Wardrobe>().outfitOf(look), contentPath("avatar/art"));
        EXPECT_EQ(picture(painter, look, FigureView::Front, top, 50), whole.copy(0, top, 120, 50)) << top;
        // What the part left out shows when the whole figure does.
        EXPECT_EQ(picture(painter, look, FigureView::Front), whole) << top;
    }
    // Here one painter shows the side and then the front, and both must match pictures from
    // painters that showed only the one view.
    FigurePainter turning(table<Wardrobe>().outfitOf(look), contentPath("avatar/art"));
    const QImage side = picture(turning, look, FigureView::Side);
    EXPECT_EQ(picture(turning, look, FigureView::Front), whole);
    EXPECT_EQ(side, picture(look, FigureView::Side));
}

TEST_F(AvatarTest, PresetsLeaveThePlayersToneAlone) {
    preferences().setText("tomPele", "escuro");
    // The figure named lastPlace takes its preset from this key, while ofScene is expected to wear
    // the one for Exercicios.
    preferences().setText("gameID", "Mercado");
    showFigures();

    EXPECT_EQ(lookOf("ofScene"), presetOf(jogoAtual::Exercicios));
    EXPECT_EQ(lookOf("lastPlace"), presetOf(jogoAtual::Mercado));
    EXPECT_EQ(figure("player").outfit->skin, QColor(135, 86, 65));
    EXPECT_EQ(preferences().getText("tomPele"), "escuro");
}

TEST_F(AvatarTest, AnUnknownLastPlaceKeepsTheConfiguredOneAndTheLastPresetWins) {
    const Look later{.numCabelo = 5};
    // This preset joins the end of the list, behind the one already there for Exercicios. Hair 5
    // on the figure therefore shows both that the unknown place fell back to Exercicios and that
    // the later entry won.
    service<VisualFixoChar>().visual.push_back({"later", jogoAtual::Exercicios, later});
    preferences().setText("gameID", "Origami");
    showFigures();
    EXPECT_EQ(lookOf("lastPlace"), later);
}

// A number past the end is not cut down to the last item, nor is a negative one used as an index:
// either way the whole look comes out as the default.
TEST_F(AvatarTest, NumbersOutsideTheWardrobeMeanTheDefault) {
    for (const char* key : {"cabelos", "cabelosCor", "camisa", "calca", "cabeloFacial", "corBarba"})
        preferences().setInt(key, 99);
    preferences().setInt("oculos", -1);
    preferences().setInt("AcCabeca", -7);
    showFigures();
    EXPECT_EQ(lookOf("player"), Look());
    EXPECT_EQ(lookOf("head"), Look());
}

TEST_F(AvatarTest, TheMenuHeadFollowsTheStoredLook) {
    showFigures();
    auto& head = component<MenuAvatarManager>();
    EXPECT_FALSE(head.outfit->male);

    // These are written while the scene is already on show, so the head has to pick them up by
    // itself, within one frame.
    preferences().setText("sexoPersonagem", "Masculino");
    preferences().setInt("cabeloFacial", 1);
    driver().frame();
    EXPECT_THAT(head.outfit->drawings, testing::IsSupersetOf({QString("body/man"), QString("beard/moustache")}));

    head.feliz = true;
    EXPECT_EQ(head.rosto(), AvatarFigure::Happy);
    // Both flags are now set, and the sad face takes precedence over the happy one.
    head.fail = true;
    EXPECT_EQ(head.rosto(), AvatarFigure::Sad);
}

TEST_F(AvatarTest, MovesOnGameTimeAndThrowsOnce) {
    showFigures();
    AvatarFigure& walker = figure("ofScene");
    // Asking also lets 0.2 seconds pass, so each call moves the pose on as well as comparing the
    // hand.
    const auto moves = [&] {
        const QPointF before = walker.hand();
        driver().wait(0.2);
        return walker.hand() != before;
    };
    EXPECT_FALSE(moves());
    walker.pose = AvatarFigure::Walk;
    EXPECT_TRUE(moves());
    // The wait still runs frames at scale 0, but game time stands still and the walk must stand
    // still with it.
    service<Time>().setScale(0);
    EXPECT_FALSE(moves());
    service<Time>().setScale(1);

    int finished = 0;
    QObject::connect(&walker, &AvatarFigure::poseFinished, [&finished] { ++finished; });
    walker.pose = AvatarFigure::Throw;
    // Two seconds leave room for a throw that repeats to finish a second time, and the hand must
    // be at rest afterwards.
    driver().wait(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(moves());
}

TEST_F(AvatarTest, DropsInOncePerDevice) {
    showFigures();
    EXPECT_EQ(component<CarregarPersonagem>().playerAnimator.get(), &figure("player"));
    EXPECT_FALSE(*component<DropCharacterSQ>().isInPlace);
    EXPECT_LT(*component<DropCharacterSQ>().offset, 0);
    driver().wait(0.6);
    EXPECT_TRUE(*component<DropCharacterSQ>().isInPlace);
    EXPECT_EQ(*component<DropCharacterSQ>().offset, 0);
    // The default of 1 tells a stored 0 from a key that was not written. That 0 is what puts the
    // figure in place at once on the second showing.
    EXPECT_EQ(preferences().getInt("DropCharacterSQ", 1), 0);

    showFigures();
    EXPECT_TRUE(*component<DropCharacterSQ>().isInPlace);
}

TEST_F(AvatarTest, AStillFiguresFirstPictureIsKeptAndReadBackAsItWasPainted) {
    const QString kept = folder.filePath("renderings");
    service<Artwork>().keepRenderingsIn(kept);
    showFigures();
    const QImage painted = driver().screenshot();
    service<Artwork>().finishKeeping();
    const QStringList files = QDir(kept).entryList(QDir::Files);
    // Each figure that stands still, the head among them: the first picture of a pose depends on the first frame's
    // time, and the hidden figure is painted once it shows.
    EXPECT_EQ(files.size(), 4);

    showFigures();
    // The second showing must give the same pixels and leave the same file names, so nothing is
    // kept twice under another name.
    EXPECT_EQ(driver().screenshot(), painted);
    service<Artwork>().finishKeeping();
    EXPECT_EQ(QDir(kept).entryList(QDir::Files), files);

    // Painted over, the kept pictures show that they are what the scene reads.
    for (const QString& name : files) {
        QFile file(kept + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The first 12 bytes stay as they were. From there on each four bytes become ff 00 00 ff,
        // which a little-endian ARGB pixel reads as opaque blue. The length is passed because the
        // text holds zero bytes.
        for (qsizetype pixel = 12; pixel < bytes.size(); pixel += 4) bytes.replace(pixel, 4, "\xff\0\0\xff", 4);
        // Reading left the position at the end. The length is unchanged, so writing from the start
        // replaces the file exactly.
        file.seek(0);
        file.write(bytes);
    }
    showFigures();
    const QImage read = driver().screenshot();
    const QRect head = driver().find("head")->mapRectToScene(QRectF(130, 130, 40, 40)).toRect();
    EXPECT_EQ(read.pixelColor(head.center()), QColor("#0000ff"));
}

TEST_F(AvatarTest, ColourTablesSurviveBadRequests) {
    const BodyPartColorInfo& colors = table<Wardrobe>().cabeloColors;
    // Index 6 is the last colour and is found again under its own number. Index 7 gives white, and
    // a colour that is not in the table gives -1 and a line in the log.
    EXPECT_EQ(colors.findColor(colors.getColorByIndex(6)), 6);
    EXPECT_EQ(colors.getColorByIndex(7), QColor(Qt::white));
    EXPECT_EQ(colors.findColor(Qt::green), -1);
    EXPECT_TRUE(driver().log().contains("Color not found. RGBA(0.000, 1.000, 0.000, 1.000)"));
}

}  // namespace
}  // namespace solvira
