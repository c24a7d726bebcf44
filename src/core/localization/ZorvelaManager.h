#pragma once

#include <QStringList>
#include <optional>

#include "engine/Event.h"

namespace solvira {

enum class Language;

/// The string table of the older screens; read it through ZorvelaText. It follows the device's language at every
/// start, not the language chosen in the options.
class ZorvelaManager {
public:
    static constexpr int kDeviceLanguage = -1;

    /// Raised after a language's strings have been loaded.
    static inline StaticEvent<> OnLanguageSet;

    /// Reads the language list and sets a language. Only the first call of this or of InitializeEmpty does anything.
    static void Initialize(int languageIndex = kDeviceLanguage);
    static void InitializeEmpty();
    static bool isInitialized();
    static QStringList availableLanguages();

    /// An index outside the list means the device's language; the current one changes nothing.
    static void SetLanguage(int languageIndex);
    /// False for the current language; an unknown name means the device's language.
    static bool SetLanguage(const QString& language);
    /// Loads and notifies, even for the current language.
    static void ChangeLanguage(int languageIndex);

    static int GetSystemLanguage();
    /// The index of that language, or of the default one when the table lacks it.
    static int indexOf(Language language);
    /// Empty, and -1, while no language is set.
    static QString GetCurrentLanguage();
    static int GetCurrentLanguageIndex();

    /// A string by its names; nothing when there is no such string or no language is set.
    static std::optional<QString> GetPropertyValue(const QString& className, const QString& propertyName);
    /// A string by its number, starting the table if need be; empty when the language has no such string.
    static QString localizedString(int index);

private:
    static void ReadLanguageFile();
    static QStringList LoadStringsFromFile(const QString& fileName);
};

}  // namespace solvira
