#pragma once

#include "city/avatar/older/AvatarManager.h"

namespace solvira {

/// The fixed colour buttons of one body part, with the marker that follows the chosen one.
class ColorPickButton : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(solvira::AvatarManager::Part, body_parts)
    STATE(QVariantList, swatches)
    /// The button that carries the marker.
    STATE(int, selectionObj, -1)

public:
    static inline StaticEvent<BODY_PARTS, int> pickColor;

    Q_INVOKABLE void chooseColor(int index) { pickColor(part(), index); }

protected:
    void onEnable() override;

private:
    BODY_PARTS part() const { return static_cast<BODY_PARTS>(*body_parts); }
    void select(BODY_PARTS picked, int index);
};

/// Paints the figure in the colour of the fixed button that was pressed.
class TrocarCorSprite : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AvatarManager, avatar)

public:
    void changeColor(BODY_PARTS part, int index);

protected:
    void onEnable() override { listen(ColorPickButton::pickColor, &TrocarCorSprite::changeColor); }
};

/// The present colour of a body part, for a swatch.
class ColorUI : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AvatarManager, avatar)
    STATE(solvira::AvatarManager::Part, bodyPart)
    STATE(QColor, color)

protected:
    void onUpdate(double) override {
        if (avatar) color = avatar->getColor(static_cast<BODY_PARTS>(*bodyPart));
    }
    /// The colours change on a tap.
    bool needsFrames() const override { return false; }
};

}  // namespace solvira
