/*
 * Translates skin tones to and from their names, and keeps the player's look in the preferences.
 * Reading starts from a new player's look and replaces its choices one by one with the stored
 * ones.
 */
#include "city/avatar/look/Look.h"

#include "engine/App.h"
#include "platform/Preferences.h"

namespace solvira {

TomPele toneNamed(const QString& name) {
    if (name == "claro") return TomPele::claro;
    return name == "medio" ? TomPele::medio : TomPele::escuro;
}

QString nameOf(TomPele tone) {
    if (tone == TomPele::claro) return "claro";
    return tone == TomPele::medio ? "medio" : "escuro";
}

Look storedLook() {
    const Preferences& preferences = service<Preferences>();
    Look look;
    // Any other text, or none, leaves the new player's female look.
    if (preferences.getText(lookKey::kSex) == "Masculino") look.sexo = Look::kMale;
    look.corPele = toneNamed(preferences.getText(lookKey::kTone, nameOf(look.corPele)));
    // The initial value goes in as the fallback, so a hair colour that was never stored stays 4.
    const auto read = [&](const char* key, int& number) { number = preferences.getInt(key, number); };
    read(lookKey::kHair, look.numCabelo);
    read(lookKey::kHairColor, look.numColor);
    read(lookKey::kShirt, look.numCamisa);
    read(lookKey::kTrousers, look.numCalca);
    read(lookKey::kBeard, look.numFaceHair);
    read(lookKey::kBeardColor, look.numFaceHairCor);
    read(lookKey::kGlasses, look.numOculos);
    read(lookKey::kHeadwear, look.numAcessCab);
    return look;
}

void storeSex(bool male) {
    service<Preferences>().setText(lookKey::kSex, male ? "Masculino" : "Feminino");
}

}  // namespace solvira
