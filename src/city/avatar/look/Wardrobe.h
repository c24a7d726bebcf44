#pragma once

#include "city/avatar/look/BodyPartColorInfo.h"
#include "city/avatar/look/Look.h"

namespace solvira {

/// One thing to wear.
struct WardrobeItem {
    QString drawing;  ///< Empty for "none".
    QString phrase;

    static WardrobeItem read(const TableValue& row);
};

/// What a woman, or a man, can wear. Stored looks hold positions in these lists: only ever append.
struct WardrobeRail {
    using Items = std::vector<WardrobeItem>;

    QString body;
    QString sapatos;
    QColor corAcessoriosCabeca;
    Items cabelos;
    Items camisas;
    Items calcas;
    Items oculos;
    Items cabeloFacial;
    Items chapeus;

    static WardrobeRail read(const TableValue& rail);
};

/// The table data/avatar/wardrobe.json.
struct Wardrobe {
    Wardrobe();

    WardrobeRail woman;
    WardrobeRail man;
    BodyPartColorInfo cabeloColors;
    BodyPartColorInfo peleColors;  ///< By TomPele.
    QStringList bochechas;         ///< The cheeks' colours, by TomPele.

    const WardrobeRail& railFor(const Look& look) const { return look.isMale() ? man : woman; }
    /// The look with a new player's choice in place of every number that is outside its list.
    Look fitted(Look look) const;
    /// The drawings and tints of any look.
    Outfit outfitOf(const Look& look) const;
};

}  // namespace solvira
