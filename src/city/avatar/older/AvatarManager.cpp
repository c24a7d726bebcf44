/*
 * Draws a style, a hair colour and a skin colour at random, announces them through the static
 * events and dresses the figure in them. The two index arrays hold the choices, and the outfits
 * are derived from them. changeColor alters only an index, so applyBodyParts must follow before
 * outfit and styles show the new colour. Saving copies the indexes, not the outfits.
 */
#include "city/avatar/older/AvatarManager.h"

#include "city/avatar/look/Wardrobe.h"
#include "city/avatar/older/CharacterPartsInfo.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Table.h"

namespace solvira {

const BodyPartColorInfo& AvatarManager::colorsOf(BODY_PARTS part) {
    // Every part other than CABELO gets the skin colours, so callers check for unknown parts
    // first.
    return part == BODY_PARTS::CABELO ? table<Wardrobe>().cabeloColors : table<Wardrobe>().peleColors;
}

void AvatarManager::onStart() {
    Random& random = service<Random>();
    bodyIndexes[0] = random.range(0, table<CharacterPartsInfo>().count());
    // The events go out before applyBodyParts, so a subscriber can rely on the index it receives
    // but not yet on outfit or styles.
    avatarManagerCabelo(bodyIndexes[0]);
    for (const BODY_PARTS part : {BODY_PARTS::CABELO, BODY_PARTS::PELE}) {
        int& index = colorIndexes[CharacterPartsInfo::bodyPartIndex(part)];
        index = random.range(0, colorsOf(part).count());
        avatarManagerCor(part, index);
    }
    applyBodyParts();
}

void AvatarManager::applyBodyParts() {
    // Works on a copy of the style's look, so the table keeps its own colours while the chosen
    // ones are put in.
    const auto outfitOf = [this](Look look) {
        // CABELO and PELE are here the values of Part, 0 and 1, used directly as slots;
        // bodyPartIndex has to give the same slots for BODY_PARTS.
        look.numColor = colorIndexes[CABELO];
        // The skin colours are listed by TomPele, so index 1 is medio.
        look.corPele = static_cast<TomPele>(colorIndexes[PELE]);
        return table<Wardrobe>().outfitOf(look);
    };
    const CharacterPartsInfo& info = table<CharacterPartsInfo>();
    const int style = bodyIndexes[0];
    const SpriteBodyParts* worn = view == TOPDOWN ? info.getPartsTopByIndex(style) : info.getPartsSideByIndex(style);
    // A style that the view has no parts for leaves the outfit as it was.
    if (worn) outfit = outfitOf(worn->look);

    QVariantList tiles;
    for (const SpriteBodyParts& parts : info.partsAvailable)
        tiles.append(QVariantMap{{"phrase", parts.phrase}, {"outfit", QVariant::fromValue(outfitOf(parts.look))}});
    styles = tiles;
}

QColor AvatarManager::getColor(BODY_PARTS part) const {
    const int slot = CharacterPartsInfo::bodyPartIndex(part);
    if (slot >= 0) return colorsOf(part).getColorByIndex(colorIndexes[slot]);
    logWarning(QString("Can't get color of unknown body part %1.").arg(static_cast<int>(part)));
    return Qt::white;
}

void AvatarManager::changeColor(BODY_PARTS part, const QColor& color) {
    const int slot = CharacterPartsInfo::bodyPartIndex(part);
    if (slot < 0) {
        logWarning(QString("Can't change color of unknown body part %1.").arg(static_cast<int>(part)));
    } else if (const int index = colorsOf(part).findColor(color); index >= 0) {
        colorIndexes[slot] = index;
    }
}

void AvatarManager::saveBodyIndexes() const {
    GameData& record = GeneralGameManager::instance().gameData.getGame(gameID);
    // The keys are numbered by slot: bodyIndex_0 for the style, then colorIndex_0 for the hair and
    // colorIndex_1 for the skin.
    for (std::size_t i = 0; i < bodyIndexes.size(); ++i) record.SetData(QString("bodyIndex_%1").arg(i), bodyIndexes[i]);
    for (std::size_t i = 0; i < colorIndexes.size(); ++i)
        record.SetData(QString("colorIndex_%1").arg(i), colorIndexes[i]);
}

}  // namespace solvira
