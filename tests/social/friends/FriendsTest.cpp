/*
 * Plays the friends feature from several players' devices against each cloud the suite is set up
 * with. The fixture's helpers switch device, sign in, create profiles and read message boxes; the
 * tests chain them, so the device used last is the one later steps act on. What one player does is
 * then checked from the other's device, or directly in the cloud documents. Codes and account ids
 * must be taken while their owner's device is current.
 */
#include "cloud/FieldBounds.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Reachability.h"
#include "engine/text/Phrases.h"
#include "platform/Preferences.h"
#include "social/friends/FriendDocuments.h"
#include "social/friends/messages/EnviarMensagem.h"
#include "social/friends/messages/ListaMensagem.h"
#include "social/friends/older/FriendListManager.h"
#include "social/friends/profile/MeuPerfil.h"
#include "social/tree/save/ArvoreSaveManager.h"
#include "support/Budget.h"
#include "support/EachCloudTest.h"
#include "support/driver/Legibility.h"

namespace solvira {
namespace {

/// What one driver command may cost the main thread.
constexpr qint64 kCommandBudgetMs = 1000 * kUnoptimisedFactor;

// Shared steps for the friends tests. Helpers that tap expect the right scene or panel to be open
// already and act on whichever device is current.
class Cafeteria : public EachCloudTest {
protected:
    // In minutes, the unit visitAs takes for moving the clock on.
    static constexpr int kDay = 24 * 60;

    /// Starts that player's device in the cafeteria, with the tutorial done unless it is wanted.
    void visitAs(const QString& name, int minutesLater = 10, bool tutorial = false) {
        useDevice(name, minutesLater);
        // A returning player is still signed in and keeps the account; after a deletion this signs
        // in anew.
        if (!FirebaseAccountsHandler::user()) signIn(emailOf(name));
        // Must come before the scene loads. With the tutorial wanted the stored value is left as
        // it is, so a new device starts it and an old one goes on where it was.
        if (!tutorial) service<Preferences>().setInt("TutCafeteria", 0);
        driver().loadScene("Cafeteria");
        driver().wait(1);
    }

    void fill(const QString& field, const QString& text, const QString& button) {
        // The field is waited for, but the button is tapped at once, so both have to be on the
        // same screen.
        tapWhenReady(field);
        driver().type(text);
        driver().tap(button);
    }

    /// Closes the message box and gives its notice.
    QString notice() {
        const MessageBox& box = component<MessageBox>();
        EXPECT_TRUE(driver().waitUntil([&] { return !box.notice->isEmpty(); }));
        // Keeps what follows the last slash, so a notice ending in "/PerfilCriado" gives
        // "PerfilCriado". It is read before the tap that closes the box.
        const QString name = box.notice->section('/', -1);
        tapWhenReady("messageBoxOk");
        return name;
    }

    // Leaves the new player's device current, in the cafeteria, and gives the friend code created
    // there.
    QString join(const QString& name) {
        visitAs(name);
        fill("nameField", name, "createButton");
        EXPECT_EQ(notice(), "PerfilCriado");
        return *GeneralGameManager::PlayerCode;
    }

    QString add(const QString& code) {
        // Calls the component and not the text field, so a test can pass any text, even one shaped
        // like a path.
        component<MeuPerfil>().AdicionarNovoAmigo(code);
        return notice();
    }

    /// Leaves Bia in the cafeteria, as Ana's friend.
    void makeFriends() {
        // Ana goes first because Bia needs her code, and Bia last because her device must end up
        // current.
        const QString ana = join("Ana");
        join("Bia");
        ASSERT_EQ(add(ana), "AmigoAdicionado");
    }

    // Needs the friend list open, with a friend in it. Both the button and the direct call come
    // before the one notice, yet a call must count as one sticker: the daily limit test makes six
    // calls and finds six messages.
    QString sendSticker() {
        tapWhenReady("enviarMsgBtn");
        tapWhenReady("sendStickerButton");
        component<EnviarMensagem>().EnviarMensagemAction("1");
        return notice();
    }

    template <class T>
    Result<T> outcomeOf(const Task<T>& task) {
        // The task finishes while the driver runs the game, so waiting must go through the driver.
        // The result is read only afterwards.
        EXPECT_TRUE(driver().waitUntil([&] { return task.isDone(); }));
        return task.result();
    }

    /// Opens the older friend list as that player and makes a profile there; gives its code.
    QString joinOlderList(const QString& name) {
        // Goes through visitAs for the device and the sign-in, then leaves the cafeteria for the
        // older scene.
        visitAs(name);
        driver().loadScene("ListaAmigosAntiga");
        fill("nameField", name, "createButton");
        driver().wait(1);
        return *component<FriendListManager>().friendCode;
    }

    void expectLegible(const char* screen = "") {
        // Gives the screen a second to settle, so that it is not measured halfway through a
        // change. The screen's name shows up in a failure.
        driver().wait(1);
        EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty()) << screen;
    }
};

TEST_P(Cafeteria, ANewPlayerFollowsTheTutorialToAFriendWhoThenCollectsTheSticker) {
    const QString ana = join("Ana");
    // The tutorial is wanted here, so its dialogs come between the ordinary steps and have to be
    // tapped away in this order.
    visitAs("Bia", 10, true);
    tapWhenReady("SayDialogButton");
    fill("nameField", "Bia Lima", "createButton");
    EXPECT_EQ(notice(), "PerfilCriado");
    tapWhenReady("SayDialogButton");
    tapWhenReady("SayDialogButton");
    // Codes must be found whatever their case, as players type them by hand.
    fill("codeField", ana.toLower(), "addButton");
    EXPECT_EQ(notice(), "AmigoAdicionado");
    driver().wait(1);
    tapWhenReady("listButton");
    tapWhenReady("SayDialogButton");
    tapWhenReady("SayDialogButton");
    expectLegible();
    // The fallback is 1, so a missing entry cannot pass for a finished tutorial.
    EXPECT_EQ(service<Preferences>().getInt("TutCafeteria", 1), 0);
    tapWhenReady("enviarMsgBtn");
    // Sticker 7 lies on this page; the same 7 has to arrive at Ana's end as idSprite.
    tapWhenReady("stickerPage_1");
    tapWhenReady("sticker_7");
    expectLegible();
    tapWhenReady("sendStickerButton");
    EXPECT_EQ(notice(), "Enviada");

    useDevice("Ana");
    // Shows the news popup by itself on Ana's device. Its text must cover both a new friend and a
    // new message, since Bia caused both.
    showTestScene("social/friends/News.qml");
    driver().wait(1);
    EXPECT_TRUE(driver().showsText(phrase("PopupNotificacao/NovosAmigosEMsg")));
    tapWhenReady("friendNewsYes");
    awaitScene("Cafeteria");
    tapWhenReady("listButton");
    tapWhenReady("message_0");
    expectLegible();
    EXPECT_TRUE(driver().showsText("Figurinha de Bia Lima"));
    EXPECT_EQ(*component<ListaMensagem>().idSprite, "7");
    tapWhenReady("collectButton");
    tapWhenReady("giftButton");
    tapWhenReady("enviarMsgBtn", 20);
    // One collected sticker is worth 1, and its message must be gone from the list.
    EXPECT_EQ(playerSave().carteira.saldo, 1);
    EXPECT_FALSE(driver().find("message_0"));
}

TEST_P(Cafeteria, TheMenuReplaysTheTutorialAndTheBackButtonLeadsHome) {
    join("Ana");
    // The tutorial is marked as done, so no dialog may appear until the menu's help button brings
    // it back.
    visitAs("Ana");
    EXPECT_FALSE(driver().canTap("SayDialogButton"));
    tapWhenReady("menuButton");
    tapWhenReady("btnAjuda");
    EXPECT_TRUE(driver().waitUntil([&] { return driver().canTap("SayDialogButton"); }));
    tapWhenReady("SkipDialogButton");
    tapWhenReady("backButton");
    awaitScene("Home");
}

TEST_P(Cafeteria, EveryPopupIsLegibleInBothLanguages) {
    makeFriends();
    // Caio has no friends and supplies the empty list; Bia supplies all the other screens.
    join("Caio");
    for (const Language language : {Language::Portuguese, Language::English}) {
        // Set before visitAs loads the scene, so that the scene is built in the language being
        // checked.
        service<Phrases>().setLanguage(language);
        visitAs("Caio");
        tapWhenReady("listButton");
        expectLegible("no friends");

        visitAs("Bia");
        expectLegible("profile");
        tapWhenReady("menuButton");
        expectLegible("menu");
        tapWhenReady("btnCiencia");
        expectLegible("science");
        // Back to the menu, then out of it.
        driver().key(Qt::Key_Escape);
        driver().key(Qt::Key_Escape);
        tapWhenReady("menuButton");
        tapWhenReady("excluirBtn");
        expectLegible("deletion");
        driver().key(Qt::Key_Escape);
        tapWhenReady("listButton");
        expectLegible("friends");
        tapWhenReady("enviarMsgBtn");
        for (const char* page : {"stickerPage_0", "stickerPage_1", "stickerPage_2"}) {
            tapWhenReady(page);
            expectLegible(page);
        }
        tapWhenReady("cancelStickerButton");
        tapWhenReady("detailsButton");
        expectLegible("details");
        EXPECT_TRUE(driver().showsText(phrase("Cafeteria/Remover")));
        tapWhenReady("removeFriendButton");
        expectLegible("removal");
        // The removal is declined, because the round in the second language needs the friend
        // again.
        tapWhenReady("removeFriendNo");
    }
}

TEST_P(Cafeteria, BadNamesAndCodesAreRefusedAndAStoredCodeIsKept) {
    const QString ana = join("Ana");
    visitAs("Bia");
    // Too short, accented, blank, a one-letter first part and a leading space. A space as such is
    // allowed: "Bia Lima" is accepted in the tutorial test.
    for (const char* name : {"Bi", "João", "   ", "B Lima", " Bia"}) {
        component<MeuPerfil>().criarNovoPerfil(name);
        EXPECT_EQ(notice(), "NomeInvalido") << name;
    }
    const QString bia = join("Bia");
    // A second creation is answered like the first but must not hand out a new code, or the one
    // friends already know would stop working.
    component<MeuPerfil>().criarNovoPerfil("Outra");
    EXPECT_EQ(notice(), "PerfilCriado");
    EXPECT_EQ(*GeneralGameManager::PlayerCode, bia);

    // Seven characters are too few. The path-shaped text is long enough and must be treated as a
    // code nobody has, without leading to another document.
    EXPECT_EQ(add("ANA1234"), "CodigoCurto");
    EXPECT_EQ(add(bia), "CodigoProprio");
    EXPECT_EQ(add("NINGUEM000000"), "NaoEncontrado");
    EXPECT_EQ(add("../../notifications"), "NaoEncontrado");
    EXPECT_EQ(add(ana), "AmigoAdicionado");
    EXPECT_EQ(add(ana), "JaAdicionado");

    tapWhenReady("listButton");
    tapWhenReady("detailsButton");
    tapWhenReady("removeFriendButton");
    tapWhenReady("removeFriendYes");
    driver().wait(1);
    visitAs("Ana");
    // Bia removed Ana, and the friendship has to disappear from Ana's list too.
    EXPECT_EQ(*component<ListaAmigo>().qntdMeusAmigos, 0);
}

TEST_P(Cafeteria, FiveStickersADayAndAFailedSendCostsNone) {
    makeFriends();
    tapWhenReady("listButton");
    tapWhenReady("enviarMsgBtn");
    driver().wait(1);
    // The connection goes after the sticker panel is open, so the send itself fails. The panel
    // stays open and is cancelled below.
    service<Reachability>().setOnline(false);
    component<EnviarMensagem>().EnviarMensagemAction("1");
    EXPECT_EQ(notice(), "ErroAoEnviar");
    service<Reachability>().setOnline(true);
    tapWhenReady("cancelStickerButton");

    // All five must still go through, which shows that the failed attempt was not counted.
    for (int sent = 0; sent < 5; ++sent) ASSERT_EQ(sendSticker(), "Enviada");
    tapWhenReady("enviarMsgBtn");
    // With none left, the button brings up the notice instead of the sticker panel, and then can
    // no longer be tapped.
    EXPECT_EQ(notice(), "LimiteAtingido");
    EXPECT_FALSE(driver().canTap("enviarMsgBtn"));

    visitAs("Bia", kDay);
    tapWhenReady("listButton");
    EXPECT_EQ(sendSticker(), "Enviada");
    // A day later the count is back at five, and the one just sent leaves four.
    EXPECT_EQ(*component<EnviarMensagem>().qntdMensagens, 4);
    visitAs("Ana");
    // Five from the first day and one from the second; the failed send delivered nothing.
    EXPECT_EQ(component<ListaMensagem>().remetentes->size(), 6);
}

TEST_P(Cafeteria, AHostileStickerOrEntryDoesNoHarm) {
    const QString ana = join("Ana");
    // Taken while Ana's device is current, since ownId() gives Bia's id after the next join.
    const QString anaId = friends::ownId();
    // A friend entry whose name is a number. It must be skipped, so Ana's count below is 1, for
    // Bia alone.
    ASSERT_TRUE(outcomeOf(friends::documents().set(friends::listOf(anaId) + "/AAA", {{"PlayerName", 7}})).ok());
    const QString bia = join("Bia");
    add(ana);
    const QJsonObject message{
        {"From", "Bia"}, {"FromId", bia}, {"IsRead", false}, {"StickerPath", "FriendMessages/../ui/art/lock"}};
    ASSERT_TRUE(outcomeOf(friends::documents().add(friends::inboxOf(anaId), message)).ok());

    visitAs("Ana");
    EXPECT_EQ(*component<ListaAmigo>().qntdMeusAmigos, 1);
    tapWhenReady("listButton");
    tapWhenReady("message_0");
    // The path climbs out of the sticker folder, so the plain gift picture has to stand in for it.
    EXPECT_EQ(driver().find("sticker")->property("picture"), "ui/art/gift");
    driver().key(Qt::Key_Escape);
    // The message was closed with Escape and the gift not tapped, yet its value of 1 is credited.
    EXPECT_EQ(playerSave().carteira.saldo, 1);
}

TEST_P(Cafeteria, TheTutorialAndAnOpenedGiftOutliveADroppedConnection) {
    const auto dropConnection = [this] {
        // Offline for a second, then online for a second, so the game handles both changes before
        // the test goes on.
        for (const bool online : {false, true}) {
            service<Reachability>().setOnline(online);
            driver().wait(1);
        }
    };
    makeFriends();
    tapWhenReady("listButton");
    ASSERT_EQ(sendSticker(), "Enviada");

    visitAs("Ana");
    tapWhenReady("listButton");
    tapWhenReady("message_0");
    tapWhenReady("collectButton");
    tapWhenReady("giftButton");
    // The drop comes right after the gift is opened: the screen must stay usable and the 1 must be
    // neither lost nor paid twice.
    dropConnection();
    EXPECT_TRUE(driver().canTap("enviarMsgBtn"));
    EXPECT_EQ(playerSave().carteira.saldo, 1);

    visitAs("Caio", 10, true);
    dropConnection();
    tapWhenReady("SayDialogButton");
    driver().wait(1);
    // One dialog tap after the drop has to bring the stored step to 2, so the reconnection neither
    // restarts nor ends the tutorial.
    EXPECT_EQ(service<Preferences>().getInt("TutCafeteria"), 2);
}

TEST_P(Cafeteria, ClosingTheWindowAfterADeletionForgetsThePreferencesToo) {
    join("Ana");
    service<Preferences>().setText("user.playername", "Ana");
    tapWhenReady("menuButton");
    tapWhenReady("excluirBtn");
    tapWhenReady("deletionYes");
    // Waits until the deletion is confirmed but leaves the button untapped. Restarting the device
    // then stands for closing the window, and the preferences must be forgotten all the same.
    ASSERT_TRUE(driver().waitUntil([this] { return driver().canTap("deletedOk"); }));
    useDevice("Ana");
    EXPECT_FALSE(service<Preferences>().has("user.playername"));
}

TEST_P(Cafeteria, LeavingTheSceneAfterADeletionStillForgetsThePreferences) {
    // Goes through the main menu first, so the device holds entries from a normal start as well as
    // those of the cafeteria.
    useDevice("Ana", 10, "MainMenu");
    tapWhenReady("boasVindasContinuar");
    driver().wait(2);
    join("Ana");
    tapWhenReady("menuButton");
    tapWhenReady("excluirBtn");
    tapWhenReady("deletionYes");
    ASSERT_TRUE(driver().waitUntil([this] { return driver().canTap("deletedOk"); }));
    // Leaves by loading another scene instead of tapping the confirmation, a second way past the
    // button.
    driver().loadScene("Home");
    driver().wait(2);

    useDevice("Ana", 10, "MainMenu");
    // With its preferences gone, the device has to start like a new one. TutCafeteria was
    // certainly stored, as join writes it through visitAs.
    awaitScene("OnBoarding");
    for (const char* key : {"TutCafeteria", "DataPrimeiroAcesso", "previous_screen"}) {
        EXPECT_FALSE(service<Preferences>().has(key)) << key;
    }
}

TEST_P(Cafeteria, DeletionLeavesNothingAndAFailedOneLosesNothing) {
    makeFriends();
    // Kept now because the account is gone when the old profile is looked up at the end.
    const QString uid = friends::ownId();
    // Gives Bia a balance and a family tree, so that there is something to lose in the failed
    // deletion and something to clear in the successful one.
    playerSave().carteira.AddSaldo(9);
    GeneralGameManager::instance().saveData();
    ArvoreSaveManager::instance().dados.pessoas = {Person{.name = "Bia", .parentesco = "player"}};
    ArvoreSaveManager::instance().save();
    const auto askToDelete = [this] {
        tapWhenReady("menuButton");
        expectLegible();
        tapWhenReady("excluirBtn");
    };

    askToDelete();
    // Cut only once the question is on screen, so that the deletion itself fails. The balance of 9
    // must survive it.
    service<Reachability>().setOnline(false);
    tapWhenReady("deletionYes");
    EXPECT_EQ(notice(), "ErroAoApagar");
    EXPECT_EQ(playerSave().carteira.saldo, 9);

    service<Reachability>().setOnline(true);
    askToDelete();
    tapWhenReady("deletionYes");
    tapWhenReady("deletedOk");
    EXPECT_FALSE(FirebaseAccountsHandler::user());

    // No user is left, so visitAs signs in again with the same address. The fresh account must
    // find neither balance, tree nor friends.
    visitAs("Bia");
    EXPECT_EQ(playerSave().carteira.saldo, 0);
    EXPECT_TRUE(ArvoreSaveManager::instance().dados.pessoas.empty());
    // Looks under the former id, as the new sign-in need not have the same one.
    EXPECT_FALSE(outcomeOf(friends::documents().get(friends::profileOf(uid))).value().exists);
    EXPECT_EQ(*component<ListaAmigo>().qntdMeusAmigos, 0);
    visitAs("Ana");
    // Ana did nothing herself; the deletion has to take Bia out of her list too.
    EXPECT_EQ(*component<ListaAmigo>().qntdMeusAmigos, 0);
}

TEST_P(Cafeteria, ThePrototypeAddsAFriendAndDeliversASticker) {
    const QString ana = joinOlderList("Ana");
    joinOlderList("Bia");
    fill("codeField", ana, "addButton");
    // The friend is chosen first, and the sticker goes to the one chosen.
    tapWhenReady("friend_0");
    tapWhenReady("sendStickerButton");
    driver().wait(1);

    visitAs("Ana");
    driver().loadScene("ListaAmigosAntiga");
    tapWhenReady("message_0");
    // Ana added nobody, yet Bia must be listed: adding a friend works in both directions here as
    // well.
    EXPECT_EQ(component<FriendListManager>().friendList->size(), 1);
    EXPECT_TRUE(driver().showsText("Bom dia!"));
}

TEST_P(Cafeteria, TheOlderListFindsACodesOwnerAndNoImpostor) {
    const QString ana = joinOlderList("Ana");
    const QString anaId = friends::ownId();
    // Left by a client that no rule stopped, under an account id that comes first.
    publishDocument(friends::profileOf("0"), {{"playerName", "Eva"}, {"playerFriendCode", ana}});
    // Both profiles now carry Ana's code, so a search that took the first match would list Eva.
    // The id and the name below must both be Ana's.
    joinOlderList("Bia");
    fill("codeField", ana, "addButton");
    driver().wait(1);
    const QVariantList listed = *component<FriendListManager>().friendList;
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].toMap()["playerUserId"], anaId);
    EXPECT_EQ(listed[0].toMap()["playerName"], "Ana");
}

TEST_P(Cafeteria, AHugeNameOnThreeHundredStickersLeavesTheGameAnswering) {
    constexpr int kStickers = 300;
    const QString ana = join("Ana");
    const QString anaId = friends::ownId();
    const QString bia = join("Bia");
    ASSERT_EQ(add(ana), "AmigoAdicionado");
    // What a modified client wrote before the rules bounded it.
    const QString huge = QString("Bia").leftJustified(200'000, u'a');
    // The name is 200,000 characters long. It goes into the profile, Ana's friend entry and each
    // sticker, so every place that could show it meets the full length.
    publishDocument(friends::profileOf(friends::ownId()), {{"PlayerName", huge}, {"PlayerCode", bia}});
    publishDocument(friends::listOf(anaId) + '/' + bia, {{"PlayerName", huge}, {"PlayerCode", bia}});
    const QJsonObject sticker{{"From", huge}, {"FromId", bia}, {"IsRead", false}, {"StickerPath", "FriendMessages/3"}};
    for (int index = 0; index < kStickers; ++index) {
        // The number is padded to three digits, so 7 gives "/m007" and the ids sort in the order
        // they were written.
        publishDocument(friends::inboxOf(anaId) + QString("/m%1").arg(index, 3, 10, QChar(u'0')), sticker);
    }

    // Switches device and signs in outside the measurement; the scene is then loaded again under
    // the budget.
    visitAs("Ana", 10);
    const auto promptly = [this](const char* command, const std::function<void()>& run) {
        // Each command is measured by itself, so one slow step cannot hide behind quick ones, and
        // a failure names it.
        const qint64 before = threadMilliseconds();
        run();
        EXPECT_LT(threadMilliseconds() - before, kCommandBudgetMs) << command;
    };
    promptly("scene", [this] { driver().loadScene("Cafeteria"); });
    promptly("wait", [this] { driver().wait(2); });
    promptly("tap list", [this] { tapWhenReady("listButton"); });
    promptly("wait", [this] { driver().wait(2); });
    promptly("check", [this] { legibilityProblems(driver()); });
    promptly("tap sticker", [this] { tapWhenReady("message_0"); });
    promptly("tap collect", [this] { tapWhenReady("collectButton"); });
    promptly("tap gift", [this] { tapWhenReady("giftButton"); });
    promptly("wait", [this] { driver().wait(2); });
    promptly("scroll", [this] { driver().scrollTo("detailsButton"); });
    promptly("tap details", [this] { tapWhenReady("detailsButton"); });
    promptly("check", [this] { legibilityProblems(driver()); });

    // The cut name is bounds::kNameLength characters long in all, with the ellipsis taking the
    // last place.
    EXPECT_TRUE(driver().showsText(huge.left(bounds::kNameLength - 1) + u'…'));
    // The list is held at its limit, although 300 stickers were published.
    EXPECT_EQ(component<ListaMensagem>().remetentes->size(), friends::kShownAtMost);
    EXPECT_EQ(playerSave().carteira.saldo, 1);
}

// The TEST_P cases above run only once the suite is instantiated for its parameters.
RUN_ON_EACH_CLOUD(Cafeteria);

}  // namespace
}  // namespace solvira
