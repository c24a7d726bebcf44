#pragma once

#include <QHash>
#include <QString>

#include "engine/Event.h"

namespace solvira {

enum class Language { Portuguese, English };

/// "Portuguese" or "English".
QString languageName(Language language);
/// Any name but "Portuguese" gives English.
Language languageNamed(const QString& name);

/// Every text of data/phrases/, by key, in the current language.
class Phrases {
public:
    /// Throws ContentError for a malformed file.
    Phrases();

    Language language() const { return language_; }
    void setLanguage(Language language);

    bool has(const QString& key) const { return texts_.contains(key); }

    /// An unknown key gives a warning and the key itself; the empty key gives the empty text.
    QString text(const QString& key) const { return text(key, language_); }
    QString text(const QString& key, Language language) const;

    Event<> languageChanged;

    struct Texts {
        QString portuguese;
        QString english;
    };

private:
    QHash<QString, Texts> texts_;
    Language language_ = Language::Portuguese;
};

/// The text of a key in the current language. Where a scene shows it, publish the key instead: it then follows a
/// change of language.
inline QString phrase(const QString& key) {
    return service<Phrases>().text(key);
}

}  // namespace solvira
