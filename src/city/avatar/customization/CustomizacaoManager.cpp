/*
 * Runs the avatar editor, where the open tab decides what the item and colour choices mean. A
 * choice is stored at once, and showLook() then reloads the figure and rebuilds the tiles, the
 * swatches and their marks from it. There is no separate save step: on leaving, VerificaMudanca()
 * compares the stored look with the one at opening, reports a difference and may complete the
 * daily avatar task.
 */
#include "city/avatar/customization/CustomizacaoManager.h"

#include "city/avatar/customization/ChangeReport.h"
#include "city/avatar/look/Wardrobe.h"
#include "core/analytics/EventsHandler.h"
#include "engine/Table.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "training/daily/DesafioDiarioManager.h"

#include <algorithm>

namespace solvira {
namespace {

constexpr auto kTaskName = "Personagem";
// The positions of the two tiles that showItems() builds for the sex tab; the numbers and the
// order there must agree.
constexpr int kMaleBox = 0;
constexpr int kFemaleBox = 1;

/// What the items of a tab change.
struct ItemRow {
    const char* tab;
    const char* key;
    // The pointers to members let one routine serve all the tabs: this one names the field of the
    // look that an item changes, and the next one the list in the rail that offers the items.
    int Look::*number;
    WardrobeRail::Items WardrobeRail::*items;
    AvatarFigure::Framing framing;
};

// A tab without a row here is treated as the sex tab, so a new item tab needs its row before it
// can work.
constexpr std::array<ItemRow, 6> kItemRows{{
    {"cabelo", lookKey::kHair, &Look::numCabelo, &WardrobeRail::cabelos, AvatarFigure::Portrait},
    {"barba", lookKey::kBeard, &Look::numFaceHair, &WardrobeRail::cabeloFacial, AvatarFigure::Portrait},
    {"camisa", lookKey::kShirt, &Look::numCamisa, &WardrobeRail::camisas, AvatarFigure::Torso},
    {"calca", lookKey::kTrousers, &Look::numCalca, &WardrobeRail::calcas, AvatarFigure::Legs},
    {"oculos", lookKey::kGlasses, &Look::numOculos, &WardrobeRail::oculos, AvatarFigure::Portrait},
    {"chapeu", lookKey::kHeadwear, &Look::numAcessCab, &WardrobeRail::chapeus, AvatarFigure::Portrait},
}};

/// Null for the sex tab.
const ItemRow* rowOf(const QString& tab) {
    const auto found = std::ranges::find_if(kItemRows, [&](const ItemRow& row) { return tab == row.tab; });
    return found == kItemRows.end() ? nullptr : &*found;
}

QVariantMap tile(const QString& phrase, const Look& look) {
    return {{"phrase", phrase}, {"outfit", QVariant::fromValue(table<Wardrobe>().outfitOf(look))}};
}

// The look is taken by value, so that trying on the other sex leaves the caller's copy as it was.
QVariantMap sexTile(const QString& phrase, Look look, int sexo) {
    look.sexo = sexo;
    return tile(phrase, look);
}

bool isAvatarTaskOpen() {
    DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    // With no daily manager, or no slot for the avatar, the task counts as not open.
    const DaySlot* slot = daily ? daily->slotOf(kTaskName) : nullptr;
    return slot && slot->active();
}

}  // namespace

void CustomizacaoManager::onStart() {
    GetCustom();
    // The default of 1 means that the tutorial is on until the preference is stored as 0 or less.
    tutorial = service<Preferences>().getInt("CidadeTut", 1) > 0;
    showLook();
}

void CustomizacaoManager::PegarAbaAberta(const QString& tab) {
    abaAberta = tab;
    showLook();
}

void CustomizacaoManager::MudarSpriteSelecao(int n) {
    // On an item tab `n` is the item's position in its rail. On the sex tab 0 is male and any
    // other number female.
    if (const ItemRow* row = rowOf(abaAberta)) {
        store(row->key, n);
    } else if (n == kMaleBox) {
        SetMale();
    } else {
        SetFemale();
    }
    clicouEmAlgo();
}

void CustomizacaoManager::MudarSpriteSelCores(int n) {
    if (*abaAberta == "cabelo") {
        store(lookKey::kHairColor, n);
    } else if (*abaAberta == "barba") {
        store(lookKey::kBeardColor, n);
    } else {
        SelecionarCorPele(nameOf(static_cast<TomPele>(n)));
    }
    clicouEmAlgo();
}

void CustomizacaoManager::SetFemale() {
    storeSex(false);
    showLook();
}

void CustomizacaoManager::SetMale() {
    storeSex(true);
    showLook();
}

void CustomizacaoManager::SelecionarCorPele(const QString& tone) {
    // The tone travels by name here, whereas the other colours are stored as numbers.
    changeColorChar->CarregarCorPele(tone);
    showLook();
}

void CustomizacaoManager::store(const char* key, int number) {
    // Stored before the refresh, because showLook() is not told the new number and takes
    // everything from the loaded look.
    service<Preferences>().setInt(key, number);
    showLook();
}

void CustomizacaoManager::showLook() {
    // The figure loads first, since the lines below read its look.
    avatarManager->LoadVisualFixo();
    masculino = avatarManager->look().isMale();
    showItems(avatarManager->look());
    showColors(avatarManager->look());
}

void CustomizacaoManager::showItems(const Look& look) {
    const ItemRow* row = rowOf(abaAberta);
    if (!row) {
        // Both tiles show the player's own stored look with nothing but the sex changed.
        const Look stored = storedLook();
        itens = {sexTile("Avatar/Homem", stored, Look::kMale), sexTile("Avatar/Mulher", stored, Look::kFemale)};
        itemFraming = AvatarFigure::Portrait;
        itemMarcado = look.isMale() ? kMaleBox : kFemaleBox;
        return;
    }
    // Items are tried on a copy; `look` keeps the real numbers for the mark at the end.
    Look triedOn = look;
    // A hat would hide the hair styles.
    if (row->number == &Look::numCabelo) triedOn.numAcessCab = 0;
    QVariantList tiles;
    for (const WardrobeItem& item : table<Wardrobe>().railFor(look).*row->items) {
        // The count of tiles so far is the position of the item about to be added, so the third
        // item is tried on as number 2. The same number is stored when it is chosen, so reordering
        // a rail changes what saved looks wear.
        triedOn.*row->number = static_cast<int>(tiles.size());
        tiles.append(tile(item.phrase, triedOn));
    }
    itens = tiles;
    itemFraming = row->framing;
    itemMarcado = look.*row->number;
}

void CustomizacaoManager::showColors(const Look& look) {
    const auto show = [this](const QString& title, const BodyPartColorInfo& colors, int marked) {
        coresPhrase = title;
        cores = colors.swatches();
        corMarcada = marked;
    };
    const Wardrobe& wardrobe = table<Wardrobe>();
    // Hair and beard share one palette but keep separate colours, so each tab marks its own.
    if (*abaAberta == "cabelo") {
        show("Avatar/CorCabelo", wardrobe.cabeloColors, look.numColor);
    } else if (*abaAberta == "barba") {
        show("Avatar/CorBarba", wardrobe.cabeloColors, look.numFaceHairCor);
    } else if (*abaAberta == "genero") {
        show("Avatar/CorPele", wardrobe.peleColors, static_cast<int>(look.corPele));
    } else {
        // The clothing tabs have no title or colours, and -1 matches no position.
        show({}, {}, -1);
    }
}

void CustomizacaoManager::VerificaMudanca(const QString& scene) {
    // A look that was changed and then changed back equals the first one, and is neither reported
    // nor counted for the task.
    if (storedLook() != atOpening_) {
        MudouDeRoupa();
        if (!desafioConcluido && isAvatarTaskOpen()) {
            DesafioDiarioManager::instance()->endAGame(kTaskName, "");
            desafioConcluido = true;
            // The call that completes the daily task loads no scene. With `desafioConcluido` set,
            // the next call goes on to the scene.
            return;
        }
    }
    // During the tutorial the way out leads to "Home", whichever scene was asked for.
    scenes().load(tutorial ? "Home" : scene);
}

// Sends the whole look, not just the parts that differ from the one at opening.
void CustomizacaoManager::MudouDeRoupa() {
    for (const QString& event : changeReport(storedLook())) EventsHandler::instance().newEvent(event, {});
}

}  // namespace solvira
