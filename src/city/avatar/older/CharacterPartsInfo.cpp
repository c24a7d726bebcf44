/*
 * Reads the style table when constructed and then serves it by index. The pointers it hands out
 * lead into the object's own list, so they hold only while that list stays unchanged.
 */
#include "city/avatar/older/CharacterPartsInfo.h"

#include "engine/Log.h"
#include "engine/Table.h"

namespace solvira {

SpriteBodyParts SpriteBodyParts::read(const TableValue& row) {
    return {row["phrase"], {.sexo = row["male"].as<bool>() ? Look::kMale : Look::kFemale, .numCabelo = row["cabelo"]}};
}

CharacterPartsInfo::CharacterPartsInfo()
    : partsAvailable(TableValue::load("avatar/older-styles.json")["partsAvailable"].list<SpriteBodyParts>()) {}

// Hair and skin pass through as their enum values; another part gives -1, which must not be used
// as an index.
int CharacterPartsInfo::bodyPartIndex(BODY_PARTS part) {
    return part == BODY_PARTS::CABELO || part == BODY_PARTS::PELE ? static_cast<int>(part) : -1;
}

const SpriteBodyParts* CharacterPartsInfo::partsAt(int index, const char* view) const {
    if (index >= 0 && index < count()) return &partsAvailable[index];
    logWarning(QString("CharacterPartsInfo::getPartsTopByIndex - Requesting out of range %1 body part. index: %2")
                   .arg(view)
                   .arg(index));
    return nullptr;
}

}  // namespace solvira
