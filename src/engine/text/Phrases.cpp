#include "engine/text/Phrases.h"

#include <QDir>

#include "engine/Log.h"
#include "engine/Table.h"

namespace solvira {

QString languageName(Language language) {
    return language == Language::Portuguese ? "Portuguese" : "English";
}

Language languageNamed(const QString& name) {
    return name == languageName(Language::Portuguese) ? Language::Portuguese : Language::English;
}

Phrases::Phrases() {
    for (const QString& name : QDir(contentPath("phrases")).entryList({"*.json"})) {
        const TableValue file = TableValue::load("phrases/" + name);
        for (const auto& [key, entry] : file.fields()) {
            if (has(key)) contentWarning(QString("phrases/%1: %2 is defined in another file too").arg(name, key));
            texts_.insert(key, {entry["pt"], entry["en"]});
        }
    }
}

void Phrases::setLanguage(Language language) {
    if (std::exchange(language_, language) != language) languageChanged();
}

QString Phrases::text(const QString& key, Language language) const {
    const auto found = texts_.constFind(key);
    if (found != texts_.cend()) return language == Language::Portuguese ? found->portuguese : found->english;
    if (!key.isEmpty()) contentWarning("Missing phrase: " + key);
    return key;
}

}  // namespace solvira
