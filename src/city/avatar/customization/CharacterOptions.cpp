/*
 * Stores the sex or skin tone picked in the small chooser and outlines the current choice.
 */
#include "city/avatar/customization/CharacterOptions.h"

#include "city/avatar/look/Wardrobe.h"
#include "engine/Table.h"

namespace solvira {

void CharacterOptions::onEnable() {
    showStored();
}

void CharacterOptions::EscolherMulher() {
    storeSex(false);
    showStored();
}

void CharacterOptions::EscolherHomem() {
    storeSex(true);
    showStored();
}

// Reads the stored look back, so exactly one of the two outlines is on.
void CharacterOptions::showStored() {
    outlineMasc = storedLook().isMale();
    outlineFem = !outlineMasc;
}

void CharacterOptions_Color::onEnable() {
    cores = table<Wardrobe>().peleColors.swatches();
    outline = static_cast<int>(storedLook().corPele);
}

// `tone` is the number of a TomPele value, the same number that onEnable() outlines.
void CharacterOptions_Color::escolher(int tone) {
    CarregarCorPele(nameOf(static_cast<TomPele>(tone)));
    outline = tone;
}

}  // namespace solvira
