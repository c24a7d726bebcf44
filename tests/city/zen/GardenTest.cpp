/*
 * Plays the garden "Quintal" through its menus and checks stock, wallet, save record and pictures
 * after each step. Most tests first set the stock or plant a slot, then call openGarden, since the
 * scene builds its slots from the save on loading; changes to the record afterwards need a new
 * opening. tapThrough also requires every screen on the way to be legible. Some tests call the
 * menu components directly, to repeat a confirmation faster than taps could.
 */
#include "city/zen/ZenTest.h"
#include "city/zen/model/ZenStock.h"
#include "engine/Content.h"
#include "engine/text/Phrases.h"

namespace solvira {
namespace {

using enum AreaZenRecurso;
using testing::ElementsAre;

using ZenGardenTest = ZenTest;

TEST_F(ZenGardenTest, TheStarterGiftPaysForTheTutorial) {
    driver().loadScene("AreaZen_Quintal");
    tapThrough({"SayDialogButton", "SayDialogButton", "SayDialogButton", "giftBox"});
    // Opening the box credits nothing yet; the button after it does.
    EXPECT_EQ(stockOf(Agua), 0);
    tapThrough({"giftButton"});
    EXPECT_THAT(std::vector({stockOf(Agua), stockOf(Madeira), stockOf(Pincel)}), ElementsAre(2, 2, 0));
    EXPECT_TRUE(driver().showsText("Madeira: 2"));
    // During the tutorial only the slot it is about can be tapped, and slot 1 opens once it is
    // over.
    EXPECT_FALSE(driver().canTap("slot1"));

    // The first zenConfirm cleans slot 0, the second buys decoration 1 for it. Together they use
    // up the wood of the gift.
    tapThrough({"slot0", "zenConfirm", "slot0", "decoration1", "zenConfirm", "SayDialogButton", "SayDialogButton"});
    // A saved decoration reads as type and index, separated by a comma.
    EXPECT_EQ(zen().GetCena("Quintal")->decorNaCena[0], "Flores,1");
    EXPECT_EQ(service<Preferences>().getInt("OnboardingAreaZen"), 1);

    tapThrough({"zenActions", "zenHelp", "SayDialogButton", "SayDialogButton", "SayDialogButton", "SayDialogButton"});
    EXPECT_EQ(stockOf(Madeira), 0) << "the help brings no second gift";
    // The restart proves that both the finished tutorial and the decoration were saved.
    driver().restart("AreaZen_Quintal");
    driver().wait(1);
    EXPECT_TRUE(driver().canTap("slot1"));
    EXPECT_EQ(*slot(0).modeloAtual, "zen/art/decor/sunflowers-0");
}

TEST_F(ZenGardenTest, AFinishedTutorialIsMadeAgainOnlyForHelp) {
    openGarden();
    // openGarden marks the tutorial as done, so its object is not even created until help asks for
    // it.
    EXPECT_EQ(driver().find("gardenTutorial"), nullptr);
    EXPECT_TRUE(driver().canTap("slot1"));

    tapThrough({"zenActions", "zenHelp"});
    ASSERT_NE(driver().find("gardenTutorial"), nullptr);
    EXPECT_TRUE(driver().showsText(service<Phrases>().text("AreaZen/Tutorial/BoasVindas")));
    tapThrough({"SayDialogButton", "SayDialogButton", "SayDialogButton", "SayDialogButton"});
    EXPECT_FALSE(driver().canTap("SayDialogButton"));
    EXPECT_EQ(stockOf(Madeira), 0) << "the help brings no second gift";
    EXPECT_TRUE(driver().canTap("slot1"));
}

TEST_F(ZenGardenTest, SkippingTheTutorialKeepsTheGift) {
    driver().loadScene("AreaZen_Quintal");
    // The second tap on the gift button must not credit again: the wood stays at 2.
    tapThrough({"SkipDialogButton", "giftButton", "giftButton"});
    EXPECT_EQ(stockOf(Madeira), 2);
    EXPECT_EQ(service<Preferences>().getInt("TutorialAreaZen"), 1);
    EXPECT_TRUE(driver().canTap("slot1"));
}

TEST_F(ZenGardenTest, ADecorationIsBoughtOnceAndKeepsItsLevel) {
    // The round is repeated per language because tapThrough checks legibility, and texts differ in
    // length. Forgetting the garden makes the decoration unowned again, so it is paid for in both
    // rounds.
    for (const Language language : {Language::Portuguese, Language::English}) {
        service<Phrases>().setLanguage(language);
        forgetTheGarden();
        holdOfEverything(100);
        openGarden();
        tapThrough({"slot2", "zenConfirm", "slot2", "categoryAnimais", "zenConfirm", "decoration1", "zenConfirm"});
        for (int level = 1; level <= 3; ++level) tapThrough({"slot2", "zenConfirm"});
        EXPECT_EQ(*slot(2).modeloAtual, "zen/art/decor/dog-3");
        // Cleaning, buying and three upgrades cost 45 of the 100 coins.
        EXPECT_EQ(playerSave().carteira.saldo, 55);
        EXPECT_TRUE(driver().showsText(phrase("AreaZen/Recursos/Moeda") + ": 55"));

        tapThrough({"slot2", "zenDiscard", "slot4", "zenConfirm"});
        EXPECT_TRUE(slot(2).empty);
        // With nothing left to pay with, the discarded dog can still be placed in another slot,
        // and at level 3: the level belongs to the decoration and not to the slot.
        holdOfEverything(0);
        tapThrough({"slot4", "zenConfirm", "decoration1", "zenConfirm"});
        EXPECT_EQ(*slot(4).modeloAtual, "zen/art/decor/dog-3");
        EXPECT_EQ(stockOf(Madeira), 0);
    }
}

TEST_F(ZenGardenTest, TheUpgradeMenuOpensTheDiscardMenu) {
    holdOfEverything(100);
    openGarden();
    tapThrough({"slot2", "zenConfirm", "slot2", "categoryAnimais", "zenConfirm", "decoration1", "zenConfirm"});
    tapThrough({"slot2", "zenDiscardMenu"});
    EXPECT_TRUE(driver().canTap("zenDiscard"));
}

TEST_F(ZenGardenTest, APlayerWhoCannotPayIsToldHowToGetMore) {
    // Slot 0 is clean but undecorated, so its menu offers a purchase, while slot 1 offers
    // cleaning. Both must explain what is lacking.
    plant("Quintal", 0, {0, AreaZenData::kNivelLimpo, "Flores"});
    openGarden();
    for (const QStringList& opening : {QStringList{"slot1"}, QStringList{"slot0", "decoration0"}}) {
        tapThrough(opening);
        EXPECT_FALSE(driver().canTap("zenConfirm"));
        tapThrough({"zenLacking"});
        EXPECT_TRUE(driver().showsText(phrase("AreaZen/Recursos/Desc1")));
        tapThrough({"resourceInfoOk"});
        driver().key(Qt::Key_Escape);
    }
    // With the menus closed and the hub locked, Escape leaves for "Home"; once the hub is
    // unlocked, the way back leads there instead.
    driver().key(Qt::Key_Escape);
    awaitScene("Home");
}

TEST_F(ZenGardenTest, EachOpeningOfAMenuActsOnce) {
    holdOfEverything(10);
    plant("Quintal", 0, {0, 0, "Flores"});
    openGarden();

    slot(1).ClicouBotao();
    // Cleaning costs 2 wood; a second payment would leave 6.
    for (int tap = 0; tap < 2; ++tap) component<LimparAreaZen>().LimparArea();
    EXPECT_EQ(stockOf(Madeira), 8);

    slot(0).ClicouBotao();
    // One opening allows one level, so five calls cost a single seed.
    for (int tap = 0; tap < 5; ++tap) component<AreaZenMelhorarItem>().Melhorar();
    EXPECT_EQ(slot(0).decoracaoAtual().nivel, 1);
    EXPECT_EQ(stockOf(Semente), 9);
}

TEST_F(ZenGardenTest, DamagedSlotsAreLitteredAndOwnedDecorationsKept) {
    plant("Quintal", 0, {1, 99, "Flores"});
    AreaZenData::Cena& record = *zen().GetCena("Quintal");
    // The lists hold six entries for eight slots, so slots 6 and 7 have no record. The others mix
    // an index out of range, an unknown type, an empty text, an odd state and a negative index.
    record.areaPossuiDecoracao = {2, 2, 2, 1, 7, 2};
    record.decorNaCena = {"Flores,1", "Mesa,40", "Unicornio,0", "", "Gnomo,0", "PedraFlor,-3"};
    holdOfEverything(10);
    openGarden();
    EXPECT_FALSE(zen().hubUnlocked);

    // Level 99 is shown with the highest picture, 3, but stays 99 in the save.
    EXPECT_EQ(*slot(0).modeloAtual, "zen/art/decor/sunflowers-3");
    for (int area = 1; area < 8; ++area) EXPECT_TRUE(slot(area).littered) << area;
    EXPECT_EQ(AreaZenSaveHandler::PegaNivelMaximo("Flores", 1), 99);
    EXPECT_EQ(*component<AreaZenManager>().fundo, "zen/art/background-littered");

    // Slot 7 lies beyond the damaged lists, so cleaning it must also extend them, or it would be
    // littered again on reopening.
    tapThrough({"slot3", "zenConfirm", "slot7", "zenConfirm"});
    openGarden();
    EXPECT_TRUE(slot(3).empty && slot(7).empty);
    // Five slots are still littered here, against seven before: the background does not wait for
    // the last one.
    EXPECT_EQ(*component<AreaZenManager>().fundo, "zen/art/background-clean");
}

TEST_F(ZenGardenTest, EnoughDecoratedSlotsUnlockTheHub) {
    const int needed = AreaZenScriptableObj::instance().numeroDecoracaoDesbloqueioHub;
    const auto& areas = AreaZenScriptableObj::instance().GetAreaZenCena("Quintal")->areas;
    // Starts at 1 and so leaves the garden one decoration short; slot 0 supplies it.
    for (int area = 1; area < needed; ++area) plant("Quintal", area, {0, 0, areas[area].tipoObj});
    holdOfEverything(10);
    openGarden();
    tapThrough({"slot0", "zenConfirm", "slot0", "decoration0"});
    // Choosing a decoration is only a preview. The confirmation is what counts towards the hub.
    EXPECT_FALSE(zen().hubUnlocked);
    tapThrough({"zenConfirm"});
    EXPECT_TRUE(zen().hubUnlocked);
    EXPECT_FALSE(zen().dirty) << "saved at once";

    tapThrough({"hubUnlockedNo"});
    driver().tap("backButton");
    awaitScene("AreaZen_Hub");
}

TEST_F(ZenGardenTest, CoinsAreTestedAgainstTheWallet) {
    playerSave().carteira.SetData(10);
    // The stock holds no coins here, so the wallet alone decides.
    EXPECT_TRUE(canPay(Recurso{Moedas, 10}));
    EXPECT_FALSE(canPay(Recurso{Moedas, 11}));
    EXPECT_TRUE(canPay(Cost()));
    pay({Moedas, 4});
    EXPECT_EQ(playerSave().carteira.saldo, 6);
    EXPECT_EQ(stockOf(Moedas), -4);

    // Without its catalogue entry a resource cannot be paid, although the wallet still holds 6.
    ResourcesScriptableObject::instance().Resources.clear();
    EXPECT_FALSE(canPay(Recurso{Moedas, 1}));
}

TEST_F(ZenGardenTest, TheCatalogueIsComplete) {
    const auto& catalogue = AreaZenScriptableObj::instance();
    QStringList types;
    for (const AreaZenSlot& area : catalogue.GetAreaZenCena("Quintal")->areas) types << area.tipoObj;
    // The position in this list is the slot number that the other tests use.
    EXPECT_EQ(types.join(' '), "Flores Mesa Gnomo CaminhaPet CasaPassarinho PedraFlor Lago Plantas");

    for (const Resource& entry : ResourcesScriptableObject::instance().Resources) {
        // stockOf turns the enum value into an index of the stock, which works only while ids and
        // enum values agree.
        EXPECT_EQ(entry.id, static_cast<int>(entry.recurso));
    }
    for (const AreaZenObjetoSO& type : catalogue.categorias) {
        QStringList pictures{type.lixo};
        EXPECT_TRUE(service<Phrases>().has(type.nomeAreaFrase));
        for (const AreaZenObjeto& decoration : type.objetos) {
            pictures << decoration.modelos;
            EXPECT_TRUE(service<Phrases>().has(decoration.nomeFrase));
        }
        for (const QString& picture : pictures) {
            EXPECT_TRUE(QFile::exists(contentPath(picture + ".svg"))) << picture.toStdString();
        }
    }
}

}  // namespace
}  // namespace solvira
