/*
 * Checks the game's content against the code and tables that name it, mostly by searching files as
 * text. Patterns pick the names out of sources and JSON, and each name must lead to a file, a
 * scene or a phrase key. The remaining tests go through the phrases, pictures and tunes
 * themselves.
 */
#include <QDirIterator>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "engine/Table.h"
#include "engine/stage/Scenes.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

QStringList filesIn(const QString& folder, const QStringList& patterns) {
    QStringList files;
    for (QDirIterator found(folder, patterns, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
        files << found.next();
    }
    return files;
}

// A file that cannot be opened reads as empty, so it yields no matches rather than an error.
QString textOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool exists(const QString& file) {
    return QFile::exists(contentPath(file));
}

class Content : public AppTest {
protected:
    void SetUp() override { launch(); }

    /// Checks the first group of each match in the code and the tables. Names that are put together at run time are
    /// left to the tests that play the scenes.
    static void expectEach(const QString& pattern, const std::function<bool(const QString&)>& isThere) {
        const QString sources = QFileInfo(testFile("")).canonicalFilePath() + "/../src";
        // The lookahead drops a name followed by a plus sign: in "shop/art/item" + number, the
        // quoted part is not a whole name.
        const QRegularExpression reference(pattern + R"((?!\s*\+))");
        // Only lines that are comments from their start are removed; a name in a comment behind
        // code is still checked.
        const QRegularExpression comment(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
        int references = 0;
        for (const QString& file : filesIn(sources, {"*.h", "*.cpp", "*.qml"}) + filesIn(contentPath(), {"*.json"})) {
            for (const QRegularExpressionMatch& match : reference.globalMatch(textOf(file).remove(comment))) {
                ++references;
                EXPECT_TRUE(isThere(match.captured(1)))
                    << match.captured(1).toStdString() << " in " << file.toStdString();
            }
        }
        // A pattern that matches nothing would otherwise pass without having checked a single
        // name.
        EXPECT_GT(references, 0) << pattern.toStdString();
    }

    static QStringList phraseKeys() {
        QStringList keys;
        for (const QString& file : filesIn(contentPath("phrases"), {"*.json"})) keys << TableValue::load(file).keys();
        return keys;
    }
};

TEST_F(Content, EveryPictureSoundPhraseAndSceneThatIsNamedExists) {
    expectEach(R"re("(\w+/art/[\w/-]*\w)")re", [](const QString& name) {
        // A picture with levels is named by its stem.
        return exists(name + ".svg") || exists(name + "-1.svg");
    });
    expectEach(R"re("(\w+/sound/[\w/-]*\w)")re", [](const QString& name) { return exists(name + ".ogg"); });
    expectEach(R"re(\b(?:go|goToScene|[cC]hangeScene\w*|scenes\(\)\.load\w*)\("([^"]+)")re",
               [](const QString& name) { return scenes().has(name); });

    const QStringList keys = phraseKeys();
    QStringList groups;
    // The group is the part of a key before its first slash. It is escaped because the groups are
    // joined into one alternation of the pattern below.
    for (const QString& key : keys) groups << QRegularExpression::escape(key.section('/', 0, 0));
    groups.removeDuplicates();
    expectEach(QString(R"re("((?:%1)/[\w/]*\w)")re").arg(groups.join('|')), [&](const QString& name) {
        // A name may also be the stem of a family of keys.
        return exists(name + ".svg") ||
               std::ranges::any_of(keys, [&](const QString& key) { return key.startsWith(name); });
    });
}

TEST_F(Content, BothLanguagesOfAPhraseTakeTheSameArguments) {
    // Compares sets, so order and repetition may differ between the languages: "%1 of %2" agrees
    // with "%2: %1, %1", but not with "%1".
    const auto argumentsOf = [](const QString& text) {
        std::set<QString> found;
        for (const auto& match : QRegularExpression(R"(%\d|\{\d\})").globalMatch(text)) found.insert(match.captured());
        return found;
    };
    for (const QString& key : phraseKeys()) {
        const QString portuguese = service<Phrases>().text(key, Language::Portuguese);
        const QString english = service<Phrases>().text(key, Language::English);
        EXPECT_FALSE(portuguese.isEmpty() || english.isEmpty()) << key.toStdString();
        EXPECT_EQ(argumentsOf(portuguese), argumentsOf(english)) << key.toStdString();
    }
}

TEST_F(Content, EveryPictureCanBeDrawnAndEveryTuneIsRendered) {
    // The renderer passes over these without a word.
    const QRegularExpression unsupported(R"(<(text|clipPath|mask|filter|pattern|symbol)\b|rgba\()");
    for (const QString& file : filesIn(contentPath(), {"*.svg"})) {
        // A picture can be valid and still use elements that are left out when it is drawn, hence
        // the second check on its text.
        EXPECT_TRUE(QSvgRenderer(file).isValid()) << file.toStdString();
        EXPECT_FALSE(textOf(file).contains(unsupported)) << file.toStdString();
    }
    // The path is taken by value because replace() changes it in place. Only the presence of the
    // .ogg is checked, not whether it matches the notes.
    for (QString file : filesIn(contentPath(), {"*.notes"})) {
        EXPECT_TRUE(QFile::exists(file.replace(".notes", ".ogg"))) << file.toStdString();
    }
}

}  // namespace
}  // namespace solvira
