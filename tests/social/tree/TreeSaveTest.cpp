/*
 * Follows the family tree through saving, signing in, signing out and changing device, on each
 * available cloud. useDevice restarts the app on another data folder while the cloud stays, so a
 * tree that shows up on a second device after signIn has come through the account. plant replaces
 * the tree and saves it, whereas visitTheTree only opens the two scenes, which must not change
 * what the cloud holds.
 */
#include "SampleTrees.h"
#include "cloud/Cloud.h"
#include "cloud/CloudAuth.h"
#include "platform/Files.h"
#include "social/tree/save/ArvoreSaveManager.h"
#include "social/tree/save/TreePhotos.h"
#include "support/EachCloudTest.h"

namespace solvira {
namespace {

class TreeSave : public EachCloudTest {
protected:
    static ArvoreSaveManager& saves() { return ArvoreSaveManager::instance(); }
    // Gives an empty string when there is no player, so a missing tree can be compared like a
    // name.
    static QString playerName() { return saves().dados.hasPlayer() ? saves().dados.pessoas[0].name : QString(); }

    void plant(const QString& name) {
        saves().dados = playerAlone(name);
        saves().save();
        settle();
    }

    void visitTheTree() {
        driver().loadScene("Arvore");
        settle();
        driver().loadScene("DescricaoArvore");
        settle();
    }
};

TEST_P(TreeSave, TheTreeFollowsTheAccountAndAVisitToAStaleOneOverwritesNothing) {
    useDevice("phone");
    plant("Conceição");
    signIn(emailOf("Ana"));
    visitTheTree();

    useDevice("tablet");
    visitTheTree();
    signIn(emailOf("Ana"));
    EXPECT_EQ(playerName(), "Conceição");
    plant("Conceição Araújo");

    useDevice("phone");
    saves().dados = playerAlone("Conceição");
    // Changed in memory only, with no save: just the visit could upload this tree. Its timestamp
    // of 2020 is older than the tablet's, so the laptop must still receive the tablet's name.
    saves().dados.timestamp = "20200101000000";
    visitTheTree();

    useDevice("laptop");
    signIn(emailOf("Ana"));
    EXPECT_EQ(playerName(), "Conceição Araújo");
}

TEST_P(TreeSave, AnotherAccountOnTheSameDeviceNeitherSeesNorOverwritesTheTree) {
    useDevice("tablet");
    signIn(emailOf("Bia"));
    plant("Beatriz");

    useDevice("phone");
    signIn(emailOf("Ana"));
    plant("Ana");
    Files::replace(TreePhotos::path(Person::kPlayerId), "Ana's photo");

    useDevice("phone");
    // Caio never planted a tree, so he must find neither a name nor a photo on Ana's phone; Ana
    // comes last to show that hers outlived both visitors.
    for (const auto& [account, tree] : {std::pair{"Bia", "Beatriz"}, {"Caio", ""}, {"Ana", "Ana"}}) {
        service<Cloud>().auth().signOut();
        settle();
        signIn(emailOf(account));
        EXPECT_EQ(playerName(), tree);
        EXPECT_EQ(QFile::exists(TreePhotos::path(Person::kPlayerId)), playerName() == "Ana");
        visitTheTree();
    }

    useDevice("laptop");
    signIn(emailOf("Bia"));
    EXPECT_EQ(playerName(), "Beatriz");
}

TEST_P(TreeSave, AGuestsFirstNamesDoNotReplaceTheAccountsFamily) {
    useDevice("tablet");
    signIn(emailOf("Ana"));
    saves().dados = largeFamily();
    saves().save();
    settle();

    useDevice("phone");
    plant("Visitante");
    signIn(emailOf("Ana"));
    EXPECT_EQ(saves().dados.pessoas.size(), largeFamily().pessoas.size());
}

TEST_P(TreeSave, ALoadThatWasOvertakenIsIgnored) {
    useDevice("phone");
    signIn(emailOf("Ana"));
    plant("Ana");
    // No frame runs between load and forget, so an answer that is still on its way arrives during
    // settle and must restore neither the player nor the file.
    saves().load();
    saves().forget();
    settle();
    EXPECT_EQ(playerName(), "");
    EXPECT_FALSE(QFile::exists(service<Files>().path(ArvoreSaveManager::nameFile)));
}

TEST_P(TreeSave, AnUnreadableFileIsKeptAndAPlainOneIsRead) {
    useDevice("phone");
    const QString file = service<Files>().path(ArvoreSaveManager::nameFile);
    Files::replace(file, "not a tree");
    // Starting again on the same folder makes the app meet the unreadable file at launch.
    useDevice("phone");
    visitTheTree();
    EXPECT_EQ(Files::read(file), "not a tree");

    Files::replace(file, playerAlone().toJson().toUtf8());
    saves().load();
    EXPECT_EQ(playerName(), "Conceição");
    saves().save();
    // Plain JSON would begin with a brace, so this shows that saving writes the file in another
    // form than the one just read.
    EXPECT_FALSE(Files::read(file)->startsWith('{'));
}

RUN_ON_EACH_CLOUD(TreeSave);

}  // namespace
}  // namespace solvira
