#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QStringList>

namespace solvira {

/// The three tones of a head of hair or a beard.
struct colorsHair {
    QColor basic;
    QColor highlight;
    QColor shadow;

    /// A colour with a lighter and a darker tone of itself.
    static colorsHair around(const QColor& basic);

    bool operator==(const colorsHair&) const = default;
};

/// Everything the painter needs to know about a look: which drawings are worn, and their tints.
struct Outfit {
    Q_GADGET
    QML_ANONYMOUS

public:
    bool male = false;
    QStringList drawings;  ///< Names under data/avatar/art, innermost first.
    QColor skin;
    QColor cheek;
    colorsHair hair;
    colorsHair beard;
    QColor headwear;

    bool operator==(const Outfit&) const = default;
};

}  // namespace solvira
