/*
 * Checks what reaches the disk and what comes back from it: preferences, settings, the secret
 * store without a keyring, and pictures. Each test works on one path in a temporary folder of its
 * own and usually writes with one object and reads with a fresh one, so values held in memory
 * cannot hide a failed write. Damaged, missing and unwritable files are part of the cases.
 */
#include <QTest>

#include "platform/Files.h"
#include "platform/Pictures.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/desktop/KeyringStorage.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public testing::Test {
protected:
    QTemporaryDir folder;
    // The folder "inner" does not exist at first, so whatever writes here has to create it. The
    // member must stay below folder, from which it is initialised.
    const QString path = folder.filePath("inner/file.json");
};

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypesAcrossRuns) {
    {
        Preferences preferences(path);
        preferences.setInt("level", -7);
        preferences.setReal("volume", 1);
        // Not a number must be ignored: the 1 stored just before is expected back in the next run.
        preferences.setReal("volume", std::nan(""));
        preferences.setText("name", "Conceição");
        preferences.setText("gone", "x");
        preferences.remove("gone");
    }
    {
        Preferences preferences(path);
        EXPECT_EQ(preferences.getInt("level"), -7);
        EXPECT_EQ(preferences.getReal("volume"), 1);
        EXPECT_EQ(preferences.getText("name"), "Conceição");
        // A real is not handed out as an int, even when it is whole, so the fallback 5 comes back
        // instead of 1.
        EXPECT_EQ(preferences.getInt("volume", 5), 5);
        EXPECT_FALSE(preferences.has("gone"));
        preferences.clear();
    }
    EXPECT_FALSE(Preferences(path).has("level"));
}

TEST_F(StorageTest, PreferencesReachTheDiskWhileTheGameRuns) {
    Preferences preferences(path);
    preferences.setInt("level", 3);
    // Nothing calls save() here. The wait runs the event loop, which lets a delayed write happen,
    // and each poll reads the file afresh.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Preferences(path).getInt("level") == 3; }));
}

TEST_F(StorageTest, EveryDamagedFileIsKeptAside) {
    // The first text is cut off; the second is valid JSON but not an object. The second copy must
    // get a name of its own and not replace the first.
    for (const char* contents : {"{\"level\": 3", "[1]"}) {
        Files::replace(path, contents);
        EXPECT_FALSE(Preferences(path).has("level"));
    }
    EXPECT_EQ(Files::read(path + ".damaged"), "{\"level\": 3");
    EXPECT_EQ(Files::read(path + ".damaged2"), "[1]");
}

TEST_F(StorageTest, AFailedSaveIsReportedAndTriedAgain) {
    // A file where the parent folder belongs makes every save fail until it is removed.
    Files::replace(folder.filePath("inner"), "a file where the folder should be");
    Preferences preferences(path);
    preferences.setInt("level", 3);
    EXPECT_FALSE(preferences.save());
    QFile::remove(folder.filePath("inner"));
    // No value is set again, so the failed save must have kept the change pending.
    EXPECT_TRUE(preferences.save());
    EXPECT_EQ(Preferences(path).getInt("level"), 3);
}

TEST_F(StorageTest, SettingsLieOverTheDefaults) {
    // A setting may be nested, as "cloud" is, or written with its dotted name, as "links.store"
    // is. Version 2.10.0 must count as later than 2.3.6, which a comparison as text would get
    // wrong.
    Files::replace(path, R"({"version": "2.10.0", "cloud": {"embeddedPath": "/a"}, "links.store": "https://b.test"})");
    const Settings settings = Settings::load(path);
    EXPECT_EQ(settings.text("version"), "2.10.0");
    EXPECT_EQ(settings.text("cloud.embeddedPath"), "/a");
    EXPECT_EQ(settings.text("links.store"), "https://b.test");
    EXPECT_EQ(settings.text("passPhrase"), Settings().text("passPhrase"));
}

TEST_F(StorageTest, BadSettingsAreRefusedByName) {
    // Nothing has been written yet, so this is the case of a missing file, and the error has to
    // name it.
    EXPECT_THAT([&] { Settings::load(path); }, ThrowsMessage<SettingsError>(HasSubstr("file.json")));
    const std::pair<const char*, const char*> cases[] = {
        {R"({"version": "2.3.5"})", "\"version\" must be 2.3.6 or later"},
        {R"({"version": "new"})", "\"version\""},
        {R"({"passPhrase": ""})", "\"passPhrase\""},
        {R"({"cloud": {"embeddedPath": 4}})", "\"cloud.embeddedPath\" must be a text"},
        {R"({"cloud": {"embededPath": "/a"}})", "\"cloud.embededPath\" is not a known setting"},
        {R"({"links": {"store": "file:///etc"}})", "\"links.store\""},
        {"{\n\"version\": }", "line 2"},
        {"[]", "object"},
    };
    for (const auto& [contents, message] : cases) {
        Files::replace(path, contents);
        EXPECT_THAT([&] { Settings::load(path); }, ThrowsMessage<SettingsError>(HasSubstr(message)));
    }
}

TEST_F(StorageTest, WithoutAKeyringSecretsLieInAnOwnerOnlyFile) {
    {
        KeyringStorage storage(path, KeyringStorage::Keyring::Never);
        storage.write("token", "abc");
        storage.write("old", "def");
        storage.remove("old");
    }
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    KeyringStorage storage(path, KeyringStorage::Keyring::Never);
    QStringList answers;
    const auto collect = [&](const std::optional<QString>& secret) { answers << secret.value_or("nothing"); };
    // The temporary context object dies at the end of this statement, before events are processed,
    // so its answer must be dropped. An answer given at once would put "abc" in the list twice.
    storage.read("token", std::make_unique<QObject>().get(), collect);
    storage.read("token", &storage, collect);
    storage.read("old", &storage, collect);
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, QStringList({"abc", "nothing"}));
}

TEST_F(StorageTest, PicturesAreScaledDownButNeverUp) {
    // With a limit of 300, 600x900 shrinks by three to 200x300 and 40x30 stays. 3000x1 shrinks by
    // ten, where the height of 0.1 must be held at 1, or the picture would be empty.
    const std::pair<QSize, QSize> cases[] = {{{600, 900}, {200, 300}}, {{40, 30}, {40, 30}}, {{3000, 1}, {300, 1}}};
    for (const auto& [stored, loaded] : cases) {
        QImage picture(stored, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The path ends in .json, so neither saving nor loading may depend on the file ending.
        ASSERT_TRUE(savePng(picture, path));
        EXPECT_EQ(loadPicture(path, 300).size(), loaded);
    }
    Files::replace(path, "not a picture");
    EXPECT_TRUE(loadPicture(path, 300).isNull());
}

}  // namespace
}  // namespace solvira
