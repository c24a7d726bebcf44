#pragma once

#include "city/avatar/older/AvatarManager.h"
#include "city/avatar/older/ColorPicker.h"

namespace solvira {

/// A tappable part of the figure: opens the colour ring and applies what is picked there.
class ChangeSpriteColor : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AvatarManager, avatar)
    REF(solvira::ColorPicker, picker)
    STATE(solvira::AvatarManager::Part, bodyPart)
    /// The colour last picked.
    STATE(QColor, color, Qt::white)

public:
    /// A tap at `position` of this component's item, which is the part's tappable area.
    Q_INVOKABLE void checkCollision(QPointF position);

private:
    void onSelectColor(const QColor& picked);

    Subscription picking_;
};

}  // namespace solvira
