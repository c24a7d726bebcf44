/*
 * Plays the hub scene "Home": its buttons, purchases, daily training state, reminders, lessons,
 * popups and phrases. The fixture first silences what would interrupt a player, and single tests
 * bring an interruption back by changing preferences or the save. A visit moves the clock and
 * loads the scene afresh, so state passes from one visit to the next through the save, the
 * preferences and the daily challenge manager. Lessons are followed through the flowchart variable
 * that the hub's tutorial sets while one plays.
 */
#include <QQmlComponent>

#include "city/hub/FrasesHUB.h"
#include "city/hub/tutorial/HubTutorial.h"
#include "core/save/AppVersion.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Reachability.h"
#include "engine/Table.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"
#include "engine/text/Phrases.h"
#include "platform/Files.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"
#include "support/driver/Legibility.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {
namespace {

using testing::IsEmpty;

class Hub : public GameTest {
protected:
    Hub() : GameTest(Jogo::Rostos) {}

    /// A player whom nothing interrupts.
    void SetUp() override {
        launch();
        // A stored version equal to the running one keeps the news notice shut, and "False" under
        // arousalOn keeps the mood question away. Tests that want either remove the key again.
        prefs().setText("changelog", appVersion());
        prefs().setText("arousalOn", "False");
        prefs().setInt("DesafioTut", 0);
        playerSave().onboarding.onBoardingResourceReceive = true;
    }

    // Days add up over calls, since each call starts from the time the last one left: visit(6)
    // followed by visit(1) lands seven days on. The closing second gives whatever opens after the
    // first frame time to appear.
    void visit(int daysLater = 0) {
        service<Clock>().set(service<Clock>().now().addDays(daysLater));
        driver().loadScene("Home");
        driver().wait(1);
    }

    /// The flowchart's number for the lesson that plays, which is then read to its end; 0 for none.
    int readLesson() {
        const Flowchart& lessons = *component<HubTutorial>().get_flowchart();
        // Read before the loop, because reading a lesson to its end puts the variable back to 0,
        // as the check below it expects. With no lesson the loop body does not run and 0 is
        // returned.
        const int lesson = lessons.variable("TutState").toInt();
        while (driver().canTap("SayDialogButton")) {
            EXPECT_THAT(legibilityProblems(driver()), IsEmpty());
            driver().tap("SayDialogButton");
            driver().wait(0.4);
        }
        EXPECT_EQ(lessons.variable("TutState").toInt(), 0);
        return lesson;
    }

    // Works through slots 0 to count - 1, so count must not exceed the number of day slots. Each
    // slot's game is ended again and again until the slot is no longer active, and then the
    // challenge itself is completed. A slot that is already inactive goes straight to completion.
    static void finishChallenges(int count) {
        DesafioDiarioManager& daily = *DesafioDiarioManager::instance();
        for (int slot = 0; slot < count; ++slot) {
            while (daily.daySlots[slot].active()) daily.endAGame(daily.daySlots[slot].challengeType);
            daily.completeChallenge(slot);
        }
    }

    static Preferences& prefs() { return service<Preferences>(); }
};

TEST_F(Hub, EveryPlaceAndPanelIsATapAway) {
    // These two places cost coins; unlocked beforehand, their buttons lead to a scene instead of a
    // purchase question.
    playerSave().areas.jogoLivre.Unlock();
    playerSave().areas.atividadesExtras.Unlock();
    for (const auto& [button, scene] : {std::pair{"jogoLivreButton", "Seleciona_JogosLivres"},
                                        {"atividadesExtrasButton", "Seleciona_Exercicios"},
                                        {"areaZenButton", "AreaZen_Quintal"},
                                        {"casaButton", "Casa 3"},
                                        {"arvoreButton", "DescricaoArvore"},
                                        {"visualButton", "CustomizacaoPers"},
                                        {"avatarButton", "CustomizacaoPers"},
                                        {"cidadeButton", "Casa"},
                                        {"relatoriosButton", "Relatorio"},
                                        {"amigosButton", "Cafeteria"}}) {
        // The target name is bound to a plain scene before the visit, so the check is about which
        // scene the button asks for and not about that scene's contents.
        scenes().add(scene, "Core/AppScene.qml");
        visit();
        driver().scrollTo(button);
        driver().tap(button);
        awaitScene(scene);
        EXPECT_EQ(prefs().getText("previous_screen"), "Home");
    }

    // One visit serves all four panels because they open within the hub; each is closed again so
    // that the next button can be reached.
    visit();
    for (const auto& [button, title] : {std::pair{"treinoDiarioButton", "Desafios/Progresso"},
                                        {"opcoesButton", "Opcoes/Som"},
                                        {"cienciaButton", "Ciencia/Titulo"},
                                        {"botaoHelp", "Ajuda/Buscar"}}) {
        driver().tap(button);
        EXPECT_TRUE(driver().showsText(phrase(title))) << button;
        driver().tap("backButton");
        driver().wait(0.5);
    }
}

TEST_F(Hub, APlaceCostsThirtyCoinsOnce) {
    // 59 is one coin short of two places: the first purchase leaves 59 - 30 = 29, which must not
    // be enough for the second.
    setCoins(59);
    visit();
    EXPECT_TRUE(driver().find("atividadesExtrasButtonPreco"));
    driver().tap("jogoLivreButton");
    tapWhenReady("unlockFreePlayYes");
    driver().wait(0.5);
    EXPECT_EQ(coins(), 29);
    EXPECT_FALSE(driver().find("jogoLivreButtonPreco"));
    EXPECT_FALSE(driver().find("jogoLivreButtonSemSaldo")) << "a bought place asks for no more coins";
    EXPECT_TRUE(driver().find("atividadesExtrasButtonSemSaldo"));

    driver().tap("atividadesExtrasButton");
    EXPECT_FALSE(driver().find("unlockExtrasYes"));
    tapWhenReady("unlockExtrasNoCoins");

    // The restart shows that the purchase was stored: the bought place now opens without a
    // question, and the coins stay at 29.
    driver().restart("Home");
    driver().wait(1);
    EXPECT_FALSE(playerSave().areas.atividadesExtras.unlocked);
    driver().tap("jogoLivreButton");
    awaitScene("Seleciona_JogosLivres");
    EXPECT_EQ(coins(), 29);
}

TEST_F(Hub, OfflineTheCafeteriaExplainsItself) {
    visit();
    // The connection goes after the hub has loaded, so it is the tap that has to notice it.
    service<Reachability>().setOnline(false);
    driver().tap("amigosButton");
    driver().wait(1);
    EXPECT_TRUE(driver().showsText(phrase("Conta/SemInternet")));
    driver().tap("offlineNoticeOk");
    EXPECT_TRUE(driver().canTap("treinoDiarioButton"));
}

TEST_F(Hub, TheTrainingSlotFollowsTheDay) {
    visit();
    EXPECT_TRUE(driver().showsText("Iniciar"));
    finishChallenges(1);
    visit();
    EXPECT_TRUE(driver().showsText("Continuar"));
    driver().tap("cienciaButton");
    // Several visits have logged by now, so the newest event is taken. After one of three
    // challenges hub_start carries 1 and hub_select 33, which fits a count in the one and a whole
    // percentage in the other.
    const Json start = eventsNamed("hub_start").back();
    const Json select = eventsNamed("hub_select").back();
    EXPECT_EQ(start["progress"], "1");
    EXPECT_EQ(select["progress"], "33");
    EXPECT_EQ(select["button_name"], "cienciaButton");
    EXPECT_EQ(eventsNamed("screen_view").back()["screen_name"], "CIENCIA");

    finishChallenges(3);
    visit();
    EXPECT_FALSE(driver().find("treinoDiarioButton"));
    EXPECT_TRUE(driver().canTap("botaoDesafiosDoDia"));
    EXPECT_TRUE(driver().showsText("13h 59min"));

    visit(1);
    EXPECT_TRUE(driver().canTap("treinoDiarioButton"));
}

TEST_F(Hub, ItReopensThePanelThatThePlayerLeft) {
    visit();
    // Called before the load: the next visit has to open on the training panel because of it.
    DesafioDiarioManager::instance()->VoltarTelaTreinos();
    visit();
    EXPECT_TRUE(driver().find("porcentagemProgressoText"));

    prefs().setInt("IniciarHubOpcoes", 1);
    visit();
    EXPECT_TRUE(driver().find("optionsPanel"));
    // The request is spent by the visit that honours it, so a further visit must show the hub with
    // no panel over it.
    visit();
    EXPECT_TRUE(driver().canTap("treinoDiarioButton"));
}

TEST_F(Hub, ItsLoadSetsUpNoneOfWhatShowsOnlyWhenAsked) {
    // A type that the shown hub has set up is ready at once; one that it has not is still to be loaded.
    const auto setUp = [](const QString& type) {
        // Asynchronous mode is what makes the probe work: in the default mode a type from local
        // resources would be loaded inside the constructor, and isLoading() would be false for it
        // whether or not the hub had set it up.
        const QQmlComponent component(&service<Stage>().qml(), QUrl("qrc:/qt/qml/Solvira/" + type + ".qml"),
                                      QQmlComponent::Asynchronous);
        return !component.isLoading();
    };
    visit();
    // The pages, the guide, and the faces of the popups, which show only when due.
    for (const char* type : {"Core/OptionsPanel", "Core/FaqPanel", "Training/SciencePage", "Training/ChallengePanel",
                             "Zen/DailyGiftCard", "Training/ReminderSettings", "Hub/HubGuide", "Ui/Spotlight",
                             "Training/MoodToggle", "Ui/ChoiceButton", "Ui/ConfirmPopup", "Zen/GiftScreen"}) {
        EXPECT_FALSE(setUp(type)) << type;
    }
    driver().tap("opcoesButton");
    driver().wait(0.5);
    EXPECT_TRUE(driver().find("optionsPanel"));
    EXPECT_TRUE(setUp("Core/OptionsPanel"));
}

TEST_F(Hub, AVisitThatChangesNothingWritesNoSave) {
    // A new player's first visit draws the day, which is saved; coming back the same day changes nothing.
    prefs().remove("changelog");
    // Undoes the quieting from SetUp, so the visits include the interruptions a new player meets.
    prefs().remove("arousalOn");
    playerSave().onboarding.onBoardingResourceReceive = false;
    visit();
    // The baseline is taken after the first visit, whose own save is allowed.
    const int written = playerSave().saveCount;
    for (const char* scene : {"MainMenu", "Home", "Home"}) {
        driver().loadScene(scene);
        driver().wait(1);
        EXPECT_EQ(playerSave().saveCount, written) << scene;
        // The save count alone would miss a change that is still waiting to be written.
        EXPECT_FALSE(playerSave().dirty()) << scene;
    }
}

TEST_F(Hub, AVisitWritesItsRemindersOnceAndAfterItsFirstFrame) {
    visit();
    driver().loadScene("MainMenu");
    driver().wait(1);
    const QString path = service<Files>().path("notifications.json");
    // A missing file reads as empty, so its first appearance also counts as a write.
    QByteArray stored = Files::read(path).value_or(QByteArray());
    std::vector<int> writtenAtFrames;
    int frame = 0;
    // The file's content is compared after each frame. A rewrite with the same bytes is therefore
    // not counted, and two writes within one frame count as one.
    const Subscription frames = world().frameEnded.subscribe([&] {
        ++frame;
        if (QByteArray now = Files::read(path).value_or(QByteArray()); now != stored) {
            writtenAtFrames.push_back(frame);
            stored = std::move(now);
        }
    });
    visit();
    // No write at all is accepted too, since the first visit may already have stored the same
    // reminders. If there is one, it must come in the third counted frame or later.
    ASSERT_LE(writtenAtFrames.size(), 1);
    if (!writtenAtFrames.empty()) {
        EXPECT_GT(writtenAtFrames[0], 2) << "within the frames that draw the hub";
    }
    const Json reminders = Json::parse(stored.toStdString());
    // File and service must agree on two reminders, so that neither holds one the other has lost.
    EXPECT_EQ(reminders.at("scheduled").size(), 2);
    EXPECT_EQ(service<Notifications>().scheduled().size(), 2);
}

TEST_F(Hub, TheLessonsComeAtTheSecondStartAndAfterSevenAndThirteenDays) {
    visit();
    EXPECT_EQ(readLesson(), 0);
    prefs().setInt("AcessoAtual", 1);
    // The days add up to 0, 6, 7, 12, 13 and 43: lesson 1 comes at once, lesson 2 on day 7 and
    // lesson 3 on day 13. Days 6 and 12 test the eve of each, and day 43 shows that no fourth
    // lesson follows.
    for (const auto& [daysLater, lesson] : {std::pair{0, 1}, {6, 0}, {1, 2}, {5, 0}, {1, 3}, {30, 0}}) {
        visit(daysLater);
        EXPECT_EQ(readLesson(), lesson) << daysLater;
        EXPECT_TRUE(driver().canTap("treinoDiarioButton"));
    }

    // This flag calls for a lesson outside the schedule. While it plays the places cannot be
    // tapped, and the flag is back at 0 afterwards.
    prefs().setInt("TocarTutorialHub", 1);
    visit();
    EXPECT_FALSE(driver().canTap("jogoLivreButton"));
    driver().tap("SkipDialogButton");
    driver().tap("jogoLivreButton");
    EXPECT_TRUE(driver().find("unlockFreePlayNo")) << "a skipped lesson must not keep the places from being sold";
    // The preference stands at 4 after three read lessons and the skipped one, whereas the
    // flowchart variable of the same name returns to 0 once a lesson has been read.
    EXPECT_EQ(prefs().getInt("TutState"), 4);
    EXPECT_EQ(prefs().getInt("TocarTutorialHub"), 0);
}

TEST_F(Hub, AFinishedDayPostponesTheLesson) {
    visit();
    // With all three challenges done, lesson 1 is held back although AcessoAtual makes it due; the
    // next day's visit plays it.
    finishChallenges(3);
    prefs().setInt("AcessoAtual", 1);
    visit();
    EXPECT_EQ(readLesson(), 0);
    visit(1);
    EXPECT_EQ(readLesson(), 1);
}

TEST_F(Hub, AnUnreadableFirstVisitCountsFromNow) {
    // The text cannot be read as a date, so the count starts at this visit. Lesson 2, next
    // according to TutState, is then due seven days later and not at once.
    prefs().setText("DataPrimeiroAcesso", "1er mars, 10 h");
    prefs().setInt("TutState", 2);
    visit();
    EXPECT_EQ(readLesson(), 0);
    visit(7);
    EXPECT_EQ(readLesson(), 2);
}

TEST_F(Hub, PopupsComeOneAtATime) {
    prefs().remove("changelog");
    prefs().remove("arousalOn");
    // These values make several popups due on the same visit, which is what puts their order to
    // the test.
    prefs().setInt("AcessoAtual", 40);
    prefs().setInt("DiasJogados", 40);
    prefs().setInt("popup_open", 1);
    playerSave().areas.treinamentoDiario.totalConcluido = 100;
    playerSave().gatinhos.highestLevel = 30;
    visit();
    // The mood is picked before the loop, whose first step confirms it.
    driver().tap("mood1");

    // The list gives the expected order. At each step all six closers are looked up and just the
    // current one may exist, which makes 36 checks in total.
    const QStringList closers{"moodConfirm",    "moodMessageOk",   "SkipDialogButton",
                              "updateNoticeNo", "closeNewsButton", "rateLaterButton"};
    for (const QString& next : closers) {
        for (const QString& closer : closers) {
            EXPECT_EQ(driver().find(closer) != nullptr, closer == next) << qPrintable(closer + " at " + next);
        }
        driver().tap(next);
        driver().wait(0.5);
    }
    EXPECT_TRUE(driver().canTap("treinoDiarioButton"));
}

TEST_F(Hub, TheNoticesOpenJustAfterTheFrameThatBringsTheHubOn) {
    // Each notice fades in over the hub: made in the hub's first frame, it would only hold that frame back.
    for (const auto& [notice, updateFound] : {std::pair{"updateNoticeNo", 1}, {"closeNewsButton", 0}}) {
        prefs().remove("changelog");
        // A value of 1 brings the update notice and 0 lets the news come instead. The changelog
        // key is removed in each pass so that the news is due both times.
        prefs().setInt("popup_open", updateFound);
        driver().loadScene("Home");
        // There is deliberately no wait before this check: it looks at the hub as the load leaves
        // it, and the half second after it lets the notice open.
        EXPECT_FALSE(driver().find(notice)) << notice;
        driver().wait(0.5);
        EXPECT_TRUE(driver().canTap(notice)) << notice;
    }
}

TEST_F(Hub, NothingOpensByItselfOverAPageThePlayerOpenedAndTheGuideWaitsForTheHub) {
    prefs().remove("arousalOn");
    prefs().setInt("CidadeTut", 0);
    prefs().setInt("AcessoAtual", 1);
    driver().loadScene("Casa");
    tapWhenReady("DesafioDiarioIcon");
    awaitScene("Home");
    // Three seconds give the mood question and the lesson, both due, ample time to show up if the
    // open page did not hold them back.
    driver().wait(3);
    EXPECT_TRUE(driver().canTap("escolherButton0")) << "the challenges came from the town";
    EXPECT_FALSE(driver().find("moodConfirm"));
    EXPECT_FALSE(driver().find("SayDialogButton"));

    // Closing the page releases what was waiting, one after another: the mood question, its
    // message, then the first lesson.
    driver().tap("backButton");
    driver().wait(1.5);
    driver().tap("mood1");
    driver().wait(1.5);
    driver().tap("moodConfirm");
    driver().wait(1.5);
    driver().tap("moodMessageOk");
    driver().wait(1.5);
    EXPECT_TRUE(driver().showsText(phrase("Hub/Tutorial/Inicio")));
}

TEST_F(Hub, ThePhraseChangesAndFollowsTheLanguage) {
    visit();
    FrasesHUB& phrases = component<FrasesHUB>();
    const QString first = phrases.textoFrasesMotivacao;
    // The wait is the component's own interval, so the test follows any change to it.
    driver().wait(phrases.timeToChange);
    const QString second = phrases.textoFrasesMotivacao;
    EXPECT_NE(second, first);

    driver().tap("opcoesButton");
    // The language changes while the options cover the phrase; the phrase must be translated and
    // not replaced by another one.
    service<Phrases>().setLanguage(Language::English);
    driver().tap("backButton");
    driver().wait(1);
    const QQuickItem* label = driver().find("textoFrasesMotivacao");
    ASSERT_TRUE(label);
    const QString translated = label->property("text").toString();
    for (const auto& category : table<FrasesTabela>().categorias) {
        for (const auto& frase : category.frases) {
            // Both sides are true for the displayed phrase and false for the others. This checks
            // the translation and also fails if a second phrase shares just one of the two texts.
            EXPECT_EQ(frase.portugues == second, frase.ingles == translated);
            for (const QString& text : {frase.portugues, frase.ingles}) {
                // Each text goes through the live label, so its real font and width decide whether
                // it fits on two lines. The texts compared above were copied earlier and are not
                // affected.
                phrases.textoFrasesMotivacao = text;
                EXPECT_LE(label->property("lineCount").toInt(), 2) << qPrintable(text);
            }
        }
    }
}

TEST_F(Hub, APhraseRepeatsOnlyWhenThereIsNoOther) {
    FrasesTabela::Categorias category{"", {{"Olá", "Hello"}}};
    EXPECT_EQ(category.pickOtherThan("Olá", Language::Portuguese, service<Random>()).portugues, "Olá");
    category.frases.push_back({"Oi", "Hi"});
    // A fair draw that ignored the exclusion would return "Hi" ten times running with a chance of
    // 1 in 1024, so ten draws make a lucky pass unlikely. The excluded text is given in the
    // language asked for.
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(category.pickOtherThan("Hello", Language::English, service<Random>()).ingles, "Hi");
    }
}

}  // namespace
}  // namespace solvira
