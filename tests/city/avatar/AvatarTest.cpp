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
#include <QPainter>

namespace solvira {
namespace {

class AvatarTest : public AppTest {
protected:
    AvatarTest() { launch(); }

    static Preferences& preferences() { return service<Preferences>(); }
    void showFigures() { showTestScene("city/avatar/Figures.qml"); }
    AvatarFigure& figure(const QString& name) { return *qobject_cast<AvatarFigure*>(driver().find(name)); }
    static const Look& lookOf(const QString& name) { return world().findByName<AvatarManagerV2>(name)->look(); }
    static const Look& presetOf(jogoAtual place) { return table<VisualFixoChar>().presetFor(place)->look; }

    static QImage picture(const Look& look, FigureView view) {
        FigurePainter painter(table<Wardrobe>().outfitOf(look), contentPath("avatar/art"));
        return picture(painter, look, view);
    }
    /// The rows `top` to `top + height` of a figure 200 pixels tall.
    static QImage picture(FigurePainter& figure, const Look& look, FigureView view, int top = 0, int height = 200) {
        QImage image(120, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(60, 195 - top);
        painter.scale(0.2, 0.2);
        figure.paint(painter, placeFigure(poseOf(Stance::Stand, 0), {}, view, look.isMale()).layers, view);
        return image;
    }
};

TEST_F(AvatarTest, EveryItemOfTheWardrobeShows) {
    const std::pair<int Look::*, WardrobeRail::Items WardrobeRail::*> rows[] = {
        {&Look::numCabelo, &WardrobeRail::cabelos},        {&Look::numCamisa, &WardrobeRail::camisas},
        {&Look::numCalca, &WardrobeRail::calcas},          {&Look::numOculos, &WardrobeRail::oculos},
        {&Look::numFaceHair, &WardrobeRail::cabeloFacial}, {&Look::numAcessCab, &WardrobeRail::chapeus}};
    for (const Look plain : {Look{.sexo = Look::kFemale}, Look{.sexo = Look::kMale}}) {
        for (const auto& [number, list] : rows) {
            const WardrobeRail::Items& items = table<Wardrobe>().railFor(plain).*list;
            Look look = plain;
            for (look.*number = 1; look.*number < std::ssize(items); ++(look.*number)) {
                for (const FigureView view : {FigureView::Front, FigureView::Side})
                    EXPECT_NE(picture(look, view), picture(plain, view)) << qPrintable(items[look.*number].drawing);
            }
        }
    }
}

TEST_F(AvatarTest, ADrawingRecordedInOneHairColourIsNotReusedForAnother) {
    const Look first{.numColor = 4};
    const QImage firstPicture = picture(first, FigureView::Front);
    EXPECT_NE(picture(Look{.numColor = 0}, FigureView::Front), firstPicture);
    EXPECT_EQ(picture(first, FigureView::Front), firstPicture);
}

TEST_F(AvatarTest, APartOfAFigureAndAViewShownLaterPaintAsTheWholeAndTheFirstWould) {
    const Look look{.sexo = Look::kMale, .numCabelo = 3, .numFaceHair = 1};
    const QImage whole = picture(look, FigureView::Front);
    for (const int top : {0, 70, 150}) {
        FigurePainter painter(table<Wardrobe>().outfitOf(look), contentPath("avatar/art"));
        EXPECT_EQ(picture(painter, look, FigureView::Front, top, 50), whole.copy(0, top, 120, 50)) << top;
        // What the part left out shows when the whole figure does.
        EXPECT_EQ(picture(painter, look, FigureView::Front), whole) << top;
    }
    FigurePainter turning(table<Wardrobe>().outfitOf(look), contentPath("avatar/art"));
    const QImage side = picture(turning, look, FigureView::Side);
    EXPECT_EQ(picture(turning, look, FigureView::Front), whole);
    EXPECT_EQ(side, picture(look, FigureView::Side));
}

TEST_F(AvatarTest, PresetsLeaveThePlayersToneAlone) {
    preferences().setText("tomPele", "escuro");
    preferences().setText("gameID", "Mercado");
    showFigures();

    EXPECT_EQ(lookOf("ofScene"), presetOf(jogoAtual::Exercicios));
    EXPECT_EQ(lookOf("lastPlace"), presetOf(jogoAtual::Mercado));
    EXPECT_EQ(figure("player").outfit->skin, QColor(135, 86, 65));
    EXPECT_EQ(preferences().getText("tomPele"), "escuro");
}

TEST_F(AvatarTest, AnUnknownLastPlaceKeepsTheConfiguredOneAndTheLastPresetWins) {
    const Look later{.numCabelo = 5};
    service<VisualFixoChar>().visual.push_back({"later", jogoAtual::Exercicios, later});
    preferences().setText("gameID", "Origami");
    showFigures();
    EXPECT_EQ(lookOf("lastPlace"), later);
}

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

    preferences().setText("sexoPersonagem", "Masculino");
    preferences().setInt("cabeloFacial", 1);
    driver().frame();
    EXPECT_THAT(head.outfit->drawings, testing::IsSupersetOf({QString("body/man"), QString("beard/moustache")}));

    head.feliz = true;
    EXPECT_EQ(head.rosto(), AvatarFigure::Happy);
    head.fail = true;
    EXPECT_EQ(head.rosto(), AvatarFigure::Sad);
}

TEST_F(AvatarTest, MovesOnGameTimeAndThrowsOnce) {
    showFigures();
    AvatarFigure& walker = figure("ofScene");
    const auto moves = [&] {
        const QPointF before = walker.hand();
        driver().wait(0.2);
        return walker.hand() != before;
    };
    EXPECT_FALSE(moves());
    walker.pose = AvatarFigure::Walk;
    EXPECT_TRUE(moves());
    service<Time>().setScale(0);
    EXPECT_FALSE(moves());
    service<Time>().setScale(1);

    int finished = 0;
    QObject::connect(&walker, &AvatarFigure::poseFinished, [&finished] { ++finished; });
    walker.pose = AvatarFigure::Throw;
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
    EXPECT_EQ(driver().screenshot(), painted);
    service<Artwork>().finishKeeping();
    EXPECT_EQ(QDir(kept).entryList(QDir::Files), files);

    // Painted over, the kept pictures show that they are what the scene reads.
    for (const QString& name : files) {
        QFile file(kept + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        for (qsizetype pixel = 12; pixel < bytes.size(); pixel += 4) bytes.replace(pixel, 4, "\xff\0\0\xff", 4);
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
    EXPECT_EQ(colors.findColor(colors.getColorByIndex(6)), 6);
    EXPECT_EQ(colors.getColorByIndex(7), QColor(Qt::white));
    EXPECT_EQ(colors.findColor(Qt::green), -1);
    EXPECT_TRUE(driver().log().contains("Color not found. RGBA(0.000, 1.000, 0.000, 1.000)"));
}

}  // namespace
}  // namespace solvira
