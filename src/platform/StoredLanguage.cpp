#include "platform/StoredLanguage.h"

#include "engine/text/Phrases.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace solvira {
namespace {

void storeLanguage() {
    service<Preferences>().setText(StoredLanguage::kKey, languageName(service<Phrases>().language()));
}

}  // namespace

StoredLanguage::StoredLanguage() {
    const QString name = service<Preferences>().getText(kKey, languageName(service<Device>().language()));
    service<Phrases>().setLanguage(languageNamed(name));
    storeLanguage();
    changes_ = service<Phrases>().languageChanged.subscribe(storeLanguage);
}

}  // namespace solvira
