/*
 * Loads the wardrobe table and turns a look's numbers into drawings and colours. The checks at
 * loading support the later lookups: a number outside its list falls back to a new player's
 * choice, so that choice has to exist in every list. outfitOf fits the look before it indexes
 * anything, and so accepts numbers straight from the preferences or a preset.
 */
#include "city/avatar/look/Wardrobe.h"

#include "engine/Table.h"

namespace solvira {
namespace {

constexpr int kToneCount = 3;

WardrobeRail::Items itemsOf(const TableValue& list) {
    WardrobeRail::Items items = list.list<WardrobeItem>();
    // A new player's choice is 0 in each of these lists, so an empty list would leave fitted
    // nothing to fall back on.
    if (items.empty()) list.fail("must not be empty");
    return items;
}

}  // namespace

WardrobeItem WardrobeItem::read(const TableValue& row) {
    return {row["drawing"], row["phrase"]};
}

WardrobeRail WardrobeRail::read(const TableValue& rail) {
    return {.body = rail["body"],
            .sapatos = rail["sapatos"],
            .corAcessoriosCabeca = QColor(rail["corAcessoriosCabeca"].as<QString>()),
            .cabelos = itemsOf(rail["cabelos"]),
            .camisas = itemsOf(rail["camisas"]),
            .calcas = itemsOf(rail["calcas"]),
            .oculos = itemsOf(rail["oculos"]),
            .cabeloFacial = itemsOf(rail["cabeloFacial"]),
            .chapeus = itemsOf(rail["chapeus"])};
}

Wardrobe::Wardrobe() {
    const TableValue file = TableValue::load("avatar/wardrobe.json");
    woman = file["woman"].as<WardrobeRail>();
    man = file["man"].as<WardrobeRail>();
    cabeloColors = file["cabeloColors"].as<BodyPartColorInfo>();
    peleColors = file["peleColors"].as<BodyPartColorInfo>();
    bochechas = file["bochechas"].as<QStringList>();
    // That colour is number 4, so the table needs at least five hair colours.
    if (cabeloColors.count() <= Look().numColor) file["cabeloColors"].fail("must reach a new player's colour");
    // Both lists are indexed by TomPele, which has three values and is not among the numbers that
    // fitted corrects.
    if (peleColors.count() != kToneCount || bochechas.size() != kToneCount) file.fail("must have three skin tones");
}

Look Wardrobe::fitted(Look look) const {
    // The sex picks the rail and is never changed here, so the same number may be kept for a woman
    // and replaced for a man if their lists differ in length.
    const WardrobeRail& rail = railFor(look);
    // With six shirts, a numCamisa of 5 stays, while 6 or -1 becomes 0. The member pointer reads
    // the same field from the look and from a fresh Look.
    const auto fit = [&look](int Look::*number, const auto& list) {
        if (look.*number < 0 || look.*number >= std::ssize(list)) look.*number = Look().*number;
    };
    fit(&Look::numCabelo, rail.cabelos);
    fit(&Look::numColor, cabeloColors.colors);
    fit(&Look::numCamisa, rail.camisas);
    fit(&Look::numCalca, rail.calcas);
    fit(&Look::numFaceHair, rail.cabeloFacial);
    fit(&Look::numFaceHairCor, cabeloColors.colors);
    fit(&Look::numOculos, rail.oculos);
    fit(&Look::numAcessCab, rail.chapeus);
    return look;
}

Outfit Wardrobe::outfitOf(const Look& look) const {
    const Look worn = fitted(look);
    const WardrobeRail& rail = railFor(worn);
    QStringList drawings{rail.body,
                         rail.sapatos,
                         rail.calcas[worn.numCalca].drawing,
                         rail.camisas[worn.numCamisa].drawing,
                         rail.cabelos[worn.numCabelo].drawing,
                         rail.cabeloFacial[worn.numFaceHair].drawing,
                         rail.oculos[worn.numOculos].drawing,
                         rail.chapeus[worn.numAcessCab].drawing};
    // An item that stands for "none" has an empty drawing, which is dropped here so that the list
    // names only real drawings.
    drawings.removeAll(QString());
    const auto tone = static_cast<int>(worn.corPele);
    // The beard shares the hair's colour table but has its own number in it.
    return {.male = worn.isMale(),
            .drawings = drawings,
            .skin = peleColors.colors[tone],
            .cheek = QColor(bochechas[tone]),
            .hair = cabeloColors.coresCabelo[worn.numColor],
            .beard = cabeloColors.coresCabelo[worn.numFaceHairCor],
            .headwear = rail.corAcessoriosCabeca};
}

}  // namespace solvira
