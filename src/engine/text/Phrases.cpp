/*
 * Loads every JSON file of the phrases folder into one table of text pairs and answers look-ups by
 * key and language. Each file goes to the quick reader first; if that gives nothing, the table's
 * reader reads the whole file again. The language also has a name, by which QML passes it around.
 */
#include "engine/text/Phrases.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

#include "engine/Log.h"
#include "engine/Table.h"

namespace solvira {

QString languageName(Language language) {
    return language == Language::Portuguese ? "Portuguese" : "English";
}

Language languageNamed(const QString& name) {
    return name == languageName(Language::Portuguese) ? Language::Portuguese : Language::English;
}

namespace {

using Entries = std::vector<std::pair<QString, Phrases::Texts>>;

/// Qt's reader takes a fraction of the time of the table's, which the first screen waits for. It takes a file only as
/// it should be; anything else goes to the table's reader, which names what is wrong.
std::optional<Entries> readQuickly(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // Text that does not parse gives a null document, which is no object either.
    if (!document.isObject()) return std::nullopt;
    const QJsonObject file = document.object();
    Entries entries;
    entries.reserve(file.size());
    for (auto entry = file.begin(); entry != file.end(); ++entry) {
        // An entry that is not an object becomes an empty one here, whose missing values fail the
        // test below.
        const QJsonValue portuguese = entry->toObject().value(u"pt");
        const QJsonValue english = entry->toObject().value(u"en");
        // One bad entry drops the whole list, so a file is never taken half from each reader.
        if (!portuguese.isString() || !english.isString()) return std::nullopt;
        entries.emplace_back(entry.key(), Phrases::Texts{portuguese.toString(), english.toString()});
    }
    return entries;
}

Entries readAsTable(const QString& file) {
    Entries entries;
    for (const auto& [key, entry] : TableValue::load(file).fields())
        entries.emplace_back(key, Phrases::Texts{entry["pt"], entry["en"]});
    return entries;
}

}  // namespace

Phrases::Phrases() {
    for (const QString& name : QDir(contentPath("phrases")).entryList({"*.json"})) {
        const QString file = "phrases/" + name;
        const std::optional<Entries> quick = readQuickly(readContent(file));
        // This tests whether there is a list, not whether it has entries: an empty object counts
        // as read.
        for (const auto& [key, texts] : quick ? *quick : readAsTable(file)) {
            // Loading goes on after the warning, and the later entry replaces the earlier one.
            if (has(key)) contentWarning(QString("phrases/%1: %2 is defined in another file too").arg(name, key));
            texts_.insert(key, texts);
        }
    }
}

void Phrases::setLanguage(Language language) {
    // The new language is stored before the event goes out, so subscribers already read it.
    // Setting the same language again tells nobody.
    if (std::exchange(language_, language) != language) languageChanged();
}

QString Phrases::text(const QString& key, Language language) const {
    const auto found = texts_.constFind(key);
    if (found != texts_.cend()) return language == Language::Portuguese ? found->portuguese : found->english;
    if (!key.isEmpty()) contentWarning("Missing phrase: " + key);
    return key;
}

}  // namespace solvira
