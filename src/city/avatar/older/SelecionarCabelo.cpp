/*
 * Puts a hair style on the figure, by direct choice or by stepping, and announces it so the option
 * pages can follow.
 */
#include "city/avatar/older/SelecionarCabelo.h"

#include "city/avatar/older/CharacterPartsInfo.h"
#include "engine/Table.h"

namespace solvira {
namespace {

void wearStyle(AvatarManager& avatar, int style) {
    avatar.bodyIndexes[0] = style;
    avatar.applyBodyParts();
    SelecionarCabelo::seleCabelo(style);
}

}  // namespace

void SelecionarCabelo::trocaCabelo() {
    somSeleCabelo(0);
    wearStyle(*avatar, index);
}

void TrocarCabeloButton::trocaCabelo() {
    // With 6 styles, 5 is followed by 6 % 6 = 0.
    wearStyle(*avatar, (avatar->bodyIndexes[0] + 1) % table<CharacterPartsInfo>().count());
}

}  // namespace solvira
