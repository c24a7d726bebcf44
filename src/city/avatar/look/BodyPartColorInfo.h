#pragma once

#include "city/avatar/figure/Outfit.h"

#include <QVariantList>

#include <vector>

namespace solvira {

class TableValue;

enum class BODY_PARTS { CABELO, PELE };

/// The colours on offer for the hair or for the skin.
struct BodyPartColorInfo {
    std::vector<QColor> colors;
    std::vector<colorsHair> coresCabelo;  ///< Each colour with its lighter and darker tone.
    QStringList phrases;                  ///< Each colour's name.

    static BodyPartColorInfo read(const TableValue& rows);

    int count() const { return static_cast<int>(colors.size()); }
    /// White, with a warning, for an index outside the table.
    QColor getColorByIndex(int index) const;
    /// The index of the first equal colour, or -1.
    int findColor(const QColor& color) const;
    /// `{color, phrase}` for each entry, for a row of swatches.
    QVariantList swatches() const;
};

/// "RGBA(0.500, 0.250, 0.000, 1.000)", as logs and analytics spell a colour.
QString colorText(const QColor& color);

}  // namespace solvira
