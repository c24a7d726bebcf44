/*
 * Keeps the language list, the current language and its strings in one shared state, and serves
 * strings by number or by name. Initialisation reads the list once and then sets a language. Every
 * change of language ends in ChangeLanguage, which loads the strings and raises OnLanguageSet. A
 * file that cannot be read gives a warning instead of an exception for the caller.
 */
#include "core/localization/ZorvelaManager.h"

#include "core/localization/ZorvelaSettings.h"
#include "core/localization/ZorvelaText.h"
#include "engine/Log.h"
#include "engine/Table.h"
#include "engine/text/Phrases.h"
#include "platform/Device.h"

namespace solvira {

namespace {

struct ZorvelaJsonLanguage {
    QString language;
    QString file;
    QString englishName;

    static ZorvelaJsonLanguage read(const TableValue& row) {
        return {row["language"], row["file"], row["englishName"]};
    }
};

struct ZorvelaState {
    std::vector<ZorvelaJsonLanguage> languages;
    QStringList localizedStrings;
    // -1 means that no language is set yet; hasLanguage refuses it.
    int currentLanguageIndex = -1;
    int defaultLanguageIndex = 0;
    bool isInitialized = false;

    bool hasLanguage(int index) const { return index >= 0 && index < std::ssize(languages); }
};

ZorvelaState& state() {
    return service<ZorvelaState>();
}

TableValue loadResource(const QString& path) {
    return TableValue::load(path + ZorvelaSettings::JSON_FILE_EXTENSION);
}

}  // namespace

void ZorvelaManager::Initialize(int languageIndex) {
    // InitializeEmpty sets the same flag, so after it this call no longer picks a language;
    // SetLanguage or ChangeLanguage must do so.
    if (isInitialized()) return;
    InitializeEmpty();
    SetLanguage(languageIndex);
}

void ZorvelaManager::InitializeEmpty() {
    // The flag is set before the file is read, so a failed read is not tried again.
    if (!std::exchange(state().isInitialized, true)) ReadLanguageFile();
}

bool ZorvelaManager::isInitialized() {
    return state().isInitialized;
}

QStringList ZorvelaManager::availableLanguages() {
    Initialize();
    QStringList names;
    for (const ZorvelaJsonLanguage& entry : state().languages) names << entry.language;
    return names;
}

void ZorvelaManager::SetLanguage(int languageIndex) {
    // kDeviceLanguage is -1 and so never in the list, which is how the default argument leads to
    // the device's language.
    if (!state().hasLanguage(languageIndex)) languageIndex = GetSystemLanguage();
    if (languageIndex != state().currentLanguageIndex) ChangeLanguage(languageIndex);
}

bool ZorvelaManager::SetLanguage(const QString& language) {
    const int index = static_cast<int>(availableLanguages().indexOf(language));
    // On first use, availableLanguages has just set the device's language, so asking for that one
    // returns false.
    if (language == GetCurrentLanguage()) return false;
    ChangeLanguage(index >= 0 ? index : GetSystemLanguage());
    return true;
}

void ZorvelaManager::ChangeLanguage(int languageIndex) {
    if (!state().hasLanguage(languageIndex)) {
        logError(QString("Zorvela has no language %1").arg(languageIndex));
        return;
    }
    state().currentLanguageIndex = languageIndex;
    // Index and strings are replaced before the event, so listeners already read the new language.
    // If the file cannot be read, the strings are empty and the event is raised all the same.
    state().localizedStrings = LoadStringsFromFile(state().languages[languageIndex].file);
    OnLanguageSet();
}

int ZorvelaManager::GetSystemLanguage() {
    return indexOf(service<Device>().language());
}

int ZorvelaManager::indexOf(Language language) {
    const QString name = languageName(language);
    for (int index = 0; state().hasLanguage(index); ++index) {
        // The entry's English name only has to contain the wanted name, and the first match in
        // list order wins.
        if (state().languages[index].englishName.contains(name, Qt::CaseInsensitive)) return index;
    }
    return state().defaultLanguageIndex;
}

QString ZorvelaManager::GetCurrentLanguage() {
    const QStringList names = availableLanguages();
    // An index outside the list, such as -1, gives an empty string.
    return names.value(state().currentLanguageIndex);
}

int ZorvelaManager::GetCurrentLanguageIndex() {
    return state().currentLanguageIndex;
}

std::optional<QString> ZorvelaManager::GetPropertyValue(const QString& className, const QString& propertyName) {
    const QStringList& strings = state().localizedStrings;
    const QString wanted = className + "." + propertyName;
    // A name's position in kNames is also its string's number: "General.start" is at 0 and gives
    // strings[0]. The shorter list sets the bound, so a language file with too few strings is not
    // read past its end.
    for (qsizetype index = 0; index < std::min(strings.size(), qsizetype{std::ssize(ZorvelaText::kNames)}); ++index) {
        if (wanted == QLatin1String(ZorvelaText::kNames[index])) return strings[index];
    }
    return std::nullopt;
}

QString ZorvelaManager::localizedString(int index) {
    Initialize();
    const QStringList& strings = state().localizedStrings;
    // Only logs: value() below then returns an empty string for the same index.
    if (index < 0 || index >= strings.size()) logError(QString("Zorvela has no string %1").arg(index));
    return strings.value(index);
}

void ZorvelaManager::ReadLanguageFile() {
    try {
        const TableValue list = loadResource(ZorvelaSettings::LanguagesJsonResourcesPath());
        state().languages = list["languages"].list<ZorvelaJsonLanguage>();
        // Read after the list, so if this throws, the languages stay and the default index remains
        // 0.
        state().defaultLanguageIndex = list["defaultLanguageIndex"];
    } catch (const ContentError& error) {
        contentWarning(error.what());
    }
}

QStringList ZorvelaManager::LoadStringsFromFile(const QString& fileName) {
    try {
        return loadResource(ZorvelaSettings::GetStringFileResourcesPath(fileName))["localizedStrings"]
            .as<QStringList>();
    } catch (const ContentError& error) {
        contentWarning(error.what());
        return {};
    }
}

}  // namespace solvira
