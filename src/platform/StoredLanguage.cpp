/*
 * Settles the language once, at construction, and from then on writes each change of the phrase
 * table to the preferences. A valid stored name wins over the device's language. The preferences,
 * the device and the phrase table must be available as services before this is constructed.
 */
#include "platform/StoredLanguage.h"

#include "engine/Log.h"
#include "engine/text/Phrases.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace solvira {
namespace {

void storeLanguage() {
    service<Preferences>().setText(StoredLanguage::kKey, languageName(service<Phrases>().language()));
}

bool isLanguageName(const QString& name) {
    return name == languageName(Language::Portuguese) || name == languageName(Language::English);
}

}  // namespace

StoredLanguage::StoredLanguage() {
    const Preferences& preferences = service<Preferences>();
    const QString deviceLanguage = languageName(service<Device>().language());
    QString name = preferences.getText(kKey, deviceLanguage);
    // An absent key is the normal first start and gives no warning.
    if (preferences.has(kKey) && !isLanguageName(preferences.getText(kKey))) {
        const QString stored = QString::fromStdString(preferences.toJson().value(kKey, Json()).dump());
        logWarning(QString("The preference \"%1\" holds %2, which is no language of the game; the device's, %3, is "
                           "used")
                       .arg(kKey, stored, deviceLanguage));
        name = deviceLanguage;
    }
    service<Phrases>().setLanguage(languageNamed(name));
    // The subscription below does not exist yet when the language is set, so this call saves the
    // first choice, or replaces an invalid stored one.
    storeLanguage();
    changes_ = service<Phrases>().languageChanged.subscribe(storeLanguage);
}

}  // namespace solvira
