/*
 * Reads a table of colours and looks them up both ways, from index to colour and from colour to
 * index. The reader appends to three lists in step, so one index reaches a colour, its hair tones
 * and its name; code that changes one list must change the others alike.
 */
#include "city/avatar/look/BodyPartColorInfo.h"

#include "engine/Log.h"
#include "engine/Table.h"

#include <algorithm>

namespace solvira {

BodyPartColorInfo BodyPartColorInfo::read(const TableValue& rows) {
    BodyPartColorInfo info;
    for (const TableValue& row : rows.items()) {
        const QColor color(row["color"].as<QString>());
        if (!color.isValid()) row["color"].fail("must be a colour");
        info.colors.push_back(color);
        info.coresCabelo.push_back(colorsHair::around(color));
        info.phrases.append(row["phrase"].as<QString>());
    }
    return info;
}

QColor BodyPartColorInfo::getColorByIndex(int index) const {
    if (index >= 0 && index < count()) return colors[index];
    logWarning(QString("BodyPartColorInfo::getColorByIndex - Requesting out of range color. index: %1").arg(index));
    return Qt::white;
}

int BodyPartColorInfo::findColor(const QColor& color) const {
    // Compares 8-bit channels, alpha included, so a colour that differs only in QColor's finer
    // precision still matches, while the same colour at another opacity does not.
    const auto found = std::ranges::find(colors, color.rgba(), &QColor::rgba);
    if (found != colors.end()) return static_cast<int>(found - colors.begin());
    logInfo("Color not found. " + colorText(color));
    return -1;
}

QVariantList BodyPartColorInfo::swatches() const {
    QVariantList list;
    for (int i = 0; i < count(); ++i) list.append(QVariantMap{{"color", colors[i]}, {"phrase", phrases[i]}});
    return list;
}

QString colorText(const QColor& color) {
    const auto part = [](float value) { return QString::number(value, 'f', 3); };
    return QString("RGBA(%1, %2, %3, %4)")
        .arg(part(color.redF()), part(color.greenF()), part(color.blueF()), part(color.alphaF()));
}

}  // namespace solvira
