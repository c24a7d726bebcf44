/*
 * Exercises the string tables behind ZorvelaText: which language they start in, how they switch,
 * and how labels in a scene follow them. ZorvelaManager holds the current language as static
 * state, so the order of calls within a test matters. The last test runs the generator and
 * compares its output with the committed header.
 */
#include <QProcess>

#include "core/ShellTest.h"
#include "core/localization/LoadingText.h"
#include "core/localization/ZorvelaText.h"
#include "core/localization/ZorvelaTextComponent.h"
#include "platform/Files.h"

namespace solvira {

namespace {

using Zorvela = ShellTest;

TEST_F(Zorvela, FollowsTheDeviceAndNotTheChosenLanguage) {
    service<Phrases>().setLanguage(Language::English);
    EXPECT_EQ(ZorvelaText::produtosMercado::mercearia_pao(), "Pão");
    options.language = Language::English;
    launch();
    ZorvelaManager::Initialize();
    // Index 1 is the English table, so if this second call with index 0 took effect, the text
    // below would no longer be "Bread".
    ZorvelaManager::Initialize(0);
    EXPECT_EQ(ZorvelaText::produtosMercado::mercearia_pao(), "Bread");
}

TEST_F(Zorvela, EveryLanguageHasEveryString) {
    static_assert(std::size(ZorvelaText::kNames) == 268);
    for (const QString& language : ZorvelaManager::availableLanguages()) {
        ZorvelaManager::SetLanguage(language);
        for (const QString name : ZorvelaText::kNames) {
            // The name is cut at its first dot, so "General.start" is looked up as "General" and
            // "start". A missing string and an empty one both fail the check below.
            const auto text = ZorvelaManager::GetPropertyValue(name.section('.', 0, 0), name.section('.', 1));
            EXPECT_NE(text.value_or(""), "") << qPrintable(language + " " + name);
        }
    }
}

TEST_F(Zorvela, NotifiesOnlyRealChangesAndSurvivesBadIndexes) {
    int changes = 0;
    const Subscription listener = ZorvelaManager::OnLanguageSet.subscribe([&] { ++changes; });
    ZorvelaManager::InitializeEmpty();
    EXPECT_EQ(ZorvelaManager::GetCurrentLanguage(), "");
    EXPECT_FALSE(ZorvelaManager::GetPropertyValue("General", "start"));

    ZorvelaManager::SetLanguage(1);
    ZorvelaManager::SetLanguage(1);
    EXPECT_FALSE(ZorvelaManager::SetLanguage("English"));
    ZorvelaManager::ChangeLanguage(7);
    // Of the calls so far, only the first SetLanguage(1) may notify: the repeat, the name of the
    // language already in use and index 7 leave the count at 1.
    EXPECT_EQ(changes, 1);
    ZorvelaManager::ChangeLanguage(1);
    EXPECT_EQ(changes, 2);

    ZorvelaManager::SetLanguage(2);
    // Index 2 is past the last language and falls back to 0.
    EXPECT_EQ(ZorvelaManager::GetCurrentLanguageIndex(), 0);
    EXPECT_TRUE(ZorvelaManager::SetLanguage("Klingon"));
    // The names number 268, so the last valid index is 267 and this is the first one beyond the
    // end.
    EXPECT_EQ(ZorvelaManager::localizedString(268), "");
}

TEST_F(Zorvela, LabelsFollowTheTableAndTheLoadingTextCycles) {
    open("Labels", "Labels");
    const auto label = [](const QString& name) { return *world().findByName<ZorvelaTextComponent>(name)->text; };
    EXPECT_EQ(label("found"), "<Sim>");
    // A label whose key is unknown keeps the text it had, and the log names the key.
    EXPECT_EQ(label("lost"), "old");
    EXPECT_TRUE(driver().log().contains("Could not find ZorvelaText.btn_sim on Zorvela"));
    ZorvelaManager::SetLanguage(1);
    EXPECT_EQ(label("found"), "<Yes>");

    const LoadingText& loading = component<LoadingText>();
    // Waiting for the full text first puts the test at the end of a cycle, so that half a second
    // later the first letter must be back.
    ASSERT_TRUE(driver().waitUntil([&] { return *loading.text == "Loading..."; }));
    driver().wait(0.5);
    EXPECT_EQ(*loading.text, "L");
}

TEST(ZorvelaAccessor, IsWhatTheToolWrites) {
    const QTemporaryDir folder;
    // QProcess::execute gives a negative result when the program cannot start or crashes, so 0
    // also proves that the tool was found.
    ASSERT_EQ(QProcess::execute(QCoreApplication::applicationDirPath() + "/solvira-zorvela", {folder.filePath("new")}),
              0);
    const auto committed =
        Files::read(QFileInfo(testFile("core")).canonicalFilePath() + "/../../src/core/localization/ZorvelaText.h");
    ASSERT_TRUE(committed);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both whole files.
    EXPECT_TRUE(Files::read(folder.filePath("new/ZorvelaText.h")) == committed) << "run solvira-zorvela again";
}

}  // namespace

}  // namespace solvira
