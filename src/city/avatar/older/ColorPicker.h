#pragma once

#include "city/avatar/look/BodyPartColorInfo.h"
#include "engine/Component.h"

#include <QPointF>

namespace solvira {

/// A ring of colour buttons that appear one by one and, after a pick, vanish one by one, the chosen one last.
class ColorPicker : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// `{normalColor, highlightedColor, phrase}` for each button.
    STATE(QVariantList, options)
    /// Which buttons are there.
    STATE(QList<bool>, shown)
    STATE(QPointF, position)
    STATE(bool, open)
    /// A colour was picked, and the buttons are on their way out.
    STATE(bool, closing)
    STATE(QColor, selectedColor, Qt::white)
    STATE(double, popTime, 0.2)

public:
    Event<QColor> onSelectColor;

    void setColors(const BodyPartColorInfo& colors);
    void openColors(QPointF at);
    /// The button "color_<index>" was pressed.
    Q_INVOKABLE void onColorSelect(int index);

private:
    Routine createColors();
    Routine removeColors(int startRemoval);
};

}  // namespace solvira
