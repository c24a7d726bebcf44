#pragma once

#include "city/avatar/look/BodyPartColorInfo.h"
#include "engine/Component.h"

#include <array>

namespace solvira {

/// The figure of the older creation screen: a hair style and two colours, drawn at random on every visit.
class AvatarManager : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum GAME_VIEWS { SIDE, TOPDOWN };
    Q_ENUM(GAME_VIEWS)
    /// BODY_PARTS, for scenes.
    enum Part { CABELO, PELE };
    Q_ENUM(Part)

    STATE(QString, gameID, "character_creation")
    STATE(GAME_VIEWS, view, TOPDOWN)
    STATE(solvira::Outfit, outfit)
    /// Every style as `{phrase, outfit}`, in the present colours.
    STATE(QVariantList, styles)

public:
    /// The random start's style and colours.
    static inline StaticEvent<int> avatarManagerCabelo;
    static inline StaticEvent<BODY_PARTS, int> avatarManagerCor;

    std::array<int, 1> bodyIndexes{};
    std::array<int, 2> colorIndexes{};

    static const BodyPartColorInfo& colorsOf(BODY_PARTS part);

    void applyBodyParts();
    void forceBodyUpdate() { applyBodyParts(); }
    /// White, with a warning, for an unknown part.
    QColor getColor(BODY_PARTS part) const;
    /// A colour that is not on offer changes nothing.
    void changeColor(BODY_PARTS part, const QColor& color);
    /// Writes the choices into the save's legacy record.
    void saveBodyIndexes() const;
    void save() const { saveBodyIndexes(); }

protected:
    void onStart() override;
};

}  // namespace solvira
