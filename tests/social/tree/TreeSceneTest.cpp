/*
 * Plays the family tree by taps, typing and drags, then checks the screen and the people that
 * ArvoreSaveManager holds. The fixture starts the app before a test's body runs, and open puts a
 * ready tree into the save before it loads the scene. Controls are found by name, with person_0 as
 * the player, so a list of taps also checks the order in which forms, popups and dialogues follow
 * one another.
 */
#include <QJsonArray>

#include "SampleTrees.h"
#include "cloud/RealtimeDatabase.h"
#include "cloud/embedded/EmbeddedCloud.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "engine/text/Phrases.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/headless/Headless.h"
#include "social/tree/ArvoreClass.h"
#include "social/tree/save/ArvoreSaveManager.h"
#include "social/tree/save/TreePhotos.h"
#include "support/CloudTest.h"
#include "support/driver/Legibility.h"

namespace solvira {
namespace {

class TreeScene : public CloudTest {
protected:
    // The base constructor has already written the settings that this launch reads, so a test body
    // can use driver() at once.
    TreeScene() { useDevice("phone"); }

    static ArvorePeople& tree() { return ArvoreSaveManager::instance().dados; }

    void open(const ArvorePeople& stored) {
        tree() = stored;
        ArvoreSaveManager::instance().save();
        driver().loadScene("Arvore");
        driver().wait(1);
    }

    void taps(const QStringList& names) {
        for (const QString& name : names) {
            tapWhenReady(name);
            // The pause lets the screen react before the next name is looked for. Without it, two
            // SayDialogButton taps in a row could both land on the same dialogue.
            driver().wait(0.7);
        }
    }

    void fill(const QString& field, const QString& text) {
        taps({field});
        driver().type(text);
    }

    void expectLegible(const char* screen) { EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty()) << screen; }
};

TEST_F(TreeScene, TheTutorialLeadsThroughTheFirstTreeAndSurvivesBackingOut) {
    driver().loadScene("Arvore");
    taps({"SayDialogButton", "SayDialogButton"});
    fill("nameField", "<b>Zé</b>");
    // Only digits are typed and the form adds the slashes, giving 29/02/1952. The day exists
    // because 1952 was a leap year.
    fill("dateField", "29021952");
    // The first confirmButton leads to the health choices and the second closes them. The form
    // opened by paisButton is left with backButton, so it must add nobody: the two people counted
    // at the end are the player and Ana.
    taps({"confirmButton", "Diabetes", "confirmButton", "person_0", "paisButton", "SayDialogButton", "backButton"});
    taps({"person_0", "filhosButton", "SayDialogButton"});
    fill("nameField", "Ana");
    taps({"confirmButton", "person_1", "editButton", "SayDialogButton", "backButton"});
    taps({"zoomInButton", "zoomOutButton", "centreButton", "SayDialogButton"});
    taps({"pauseButton", "replayTutorialButton", "person_0", "SayDialogButton", "SkipDialogButton", "person_0"});

    taps({"editButton", "confirmButton"});
    // Restarts on the same folder without an account, so the checks below read what was stored and
    // not what the form left in memory.
    useDevice("phone");
    ASSERT_EQ(tree().pessoas.size(), 2u);
    EXPECT_EQ(tree().pessoas[0].data, "29/02/1952");
    EXPECT_THAT(tree().pessoas[0].saude, testing::ElementsAre("Diabetes"));
    EXPECT_EQ(tree().pessoas[1].parentesco, "filhos");
}

TEST_F(TreeScene, ARefusedEditChangesNothingAndWarnsInTheLanguageOfTheOptions) {
    // The app was launched in Portuguese, so the English warning shows that a change of language
    // while it runs reaches the form.
    service<Phrases>().setLanguage(Language::English);
    open(playerAlone());
    taps({"person_0", "editButton"});
    fill("nameField", " Lima");
    // April has 30 days, so 31/04/1950 is refused. The name typed before it must be dropped too,
    // which the comparison of all people proves.
    fill("dateField", "31041950");
    taps({"confirmButton"});
    EXPECT_TRUE(driver().showsText("In this month, the day must be between 1 and 30."));
    taps({"SayDialogButton", "backButton"});
    EXPECT_EQ(tree().pessoas, playerAlone().pessoas);
}

TEST_F(TreeScene, PhotosGoByIdWhateverThePathSays) {
    const QString other = folder.filePath("other.png");
    QImage picture(900, 600, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(other);
    // One entry for each of the two times that photoButton is tapped.
    service<Headless>().picturesToPick = {other, other};
    ArvorePeople stored = playerAlone();
    grow(stored, 0, LinkKind::Conjuge);
    stored.pessoas[1].photo = true;
    // The path points at a file outside the tree's own photos. Removing this person must leave
    // that file alone, as the last check shows.
    stored.pessoas[1].photoPath = other;
    open(stored);

    // The picture picked for person 1 is abandoned with backButton. Confirming person 0's form
    // right afterwards must not pick it up.
    taps({"person_1", "editButton", "photoButton", "backButton", "person_0", "editButton", "confirmButton"});
    EXPECT_FALSE(tree().pessoas[0].photo);
    taps({"person_0", "editButton", "photoButton", "confirmButton"});
    // The picture of 900 by 600 is kept at a third of its size, 300 by 200, so its proportions
    // stay 3 to 2.
    EXPECT_EQ(QImage(TreePhotos::path(0)).size(), QSize(300, 200));
    taps({"person_1", "editButton", "removeButton", "removePopupYes"});
    EXPECT_EQ(tree().pessoas.size(), 1u);
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(TreeScene, TheQuizUploadsTenItemsAndOpensTheGame) {
    FirebaseAccountsHandler::instance().toggle(SocialNetwork::FACEBOOK);
    submitSocialLogin();
    settle();
    ArvorePeople stored = playerAlone();
    // Twelve health entries are more than a quiz takes, so the ten counted at the end show the
    // limit at work.
    for (int i = 0; i < 12; ++i) stored.pessoas[0].saude.push_back(QString::number(i));
    open(stored);
    taps({"quizButton", "quizPopupYes"});

    const QString id = FirebaseAccountsHandler::GetUserInfo(SocialNetwork::FACEBOOK)->userId;
    EXPECT_THAT(service<Headless>().openedLinks, testing::ElementsAre("https://solvira.example/play/quiz/" + id));
    const Task<RealtimeValue> quiz = cloud().realtime().get("quiz/" + id);
    // The request is answered only while frames run, so its result can't be read before this.
    settle();
    EXPECT_EQ(quiz.result().value().value["dados"].toArray().size(), 10);
}

TEST_F(TreeScene, EveryFormAndPopupIsLegibleInBothLanguages) {
    FirebaseAccountsHandler::instance().toggle(SocialNetwork::FACEBOOK);
    submitSocialLogin();
    settle();
    for (const Language language : {Language::Portuguese, Language::English}) {
        service<Phrases>().setLanguage(language);
        // With 0 stored here the name field is reached without any dialogue, unlike on a new
        // folder, where the first test taps through two.
        service<Preferences>().setInt("firstTimeArvore", 0);
        // The empty tree also clears the family made in the previous language, so that each pass
        // begins at the player's form.
        open({});
        expectLegible("player form");
        fill("nameField", "Maria Eduarda Fernandes");
        fill("dateField", "25031950");
        taps({"confirmButton"});
        expectLegible("health");
        taps({"confirmButton"});
        expectLegible("the player alone");

        taps({"person_0", "paisButton"});
        expectLegible("creation form");
        // The name is still empty, so the form refuses it and shows a dialogue, which has to be
        // tapped away before typing.
        taps({"confirmButton"});
        expectLegible("a refused name");
        taps({"SayDialogButton"});
        fill("nameField", "José");
        taps({"confirmButton", "person_1"});
        expectLegible("panel");
        taps({"editButton", "removeButton"});
        expectLegible("removal");
        EXPECT_TRUE(driver().showsText(phrase("Arvore/Ficha/RemoverCerteza")));
        taps({"removePopupNo"});
        expectLegible("edit form");
        taps({"backButton", "quizButton"});
        expectLegible("quiz");
        taps({"quizPopupNo", "pauseButton"});
        expectLegible("pause");
        taps({"resumeButton", "helpButton"});
        expectLegible("help");

        // The back key closes the help and does not pause.
        driver().wait(1);
        driver().key(Qt::Key_Escape);
        driver().wait(1);
        // Both checks are needed: the first shows that the help no longer covers the screen, the
        // second that the key did not open the pause menu as well.
        EXPECT_TRUE(driver().canTap("pauseButton"));
        EXPECT_FALSE(driver().canTap("resumeButton"));
    }
}

TEST_F(TreeScene, HugeTextsInTheCloudsTreeAreCutBeforeTheyAreDrawn) {
    signIn();
    ArvorePeople stored = playerAlone(QString(100'000, u'a'));
    stored.pessoas[0].data = QString(1000, u'1');
    stored.isNew = false;
    // Lies far ahead of the test's clock in 2027, so the cloud's tree counts as the newer one.
    stored.timestamp = "20990101000000";
    cloud().publishRealtime("savegame/" + FirebaseAccountsHandler::user()->uid, stored.toJson());

    useDevice("tablet");
    signIn();
    driver().loadScene("Arvore");
    driver().wait(1);
    ASSERT_TRUE(tree().hasPlayer());
    // The two fields are treated differently: the name keeps its first 60 characters, while a date
    // that is no date is emptied, not shortened.
    EXPECT_EQ(tree().pessoas[0].name, QString(60, u'a'));
    EXPECT_EQ(tree().pessoas[0].data, "");
}

TEST_F(TreeScene, ALargeFamilyIsDraggedZoomedAndCentred) {
    open(largeFamily());
    Drag_Family& pan = component<Drag_Family>();
    taps({"person_0"});
    EXPECT_TRUE(driver().canTap("editButton"));
    // The finger goes from (400, 960) to (700, 800), that is 300 to the right and 160 up. The
    // player starts at (540, 960) and so must end at (840, 800), with the panel closed by the
    // drag.
    driver().drag({{400, 960}, {500, 960}, {600, 900}, {700, 800}});
    EXPECT_EQ(driver().areaOf("person_0").center(), QPointF(840, 800));
    EXPECT_FALSE(driver().canTap("editButton"));

    for (int i = 0; i < 8; ++i) taps({"zoomInButton"});
    // This is 1.2 to the sixth power. Each tap multiplies the zoom by 1.2, and a seventh step
    // would give about 3.58, beyond the limit, so the last two of the eight taps change nothing.
    EXPECT_NEAR(pan.zoom, 2.985984, 1e-6);
    taps({"centreButton"});
    EXPECT_EQ(*pan.zoom, 1);
    EXPECT_EQ(driver().areaOf("person_0").center(), QPointF(540, 960));
}

}  // namespace
}  // namespace solvira
