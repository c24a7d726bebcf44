#pragma once

#include "city/avatar/look/ChangeColorChar.h"

#include <QVariantList>

namespace solvira {

/// The choice of sex in the small chooser. Every figure in the player's look follows it.
class CharacterOptions : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, outlineFem)
    STATE(bool, outlineMasc)

public:
    Q_INVOKABLE void EscolherMulher();
    Q_INVOKABLE void EscolherHomem();

protected:
    void onEnable() override;

private:
    void showStored();
};

/// The choice of skin tone in the small chooser.
class CharacterOptions_Color : public solvira::ChangeColorChar {
    Q_OBJECT
    QML_ELEMENT
    STATE(QVariantList, cores)
    /// The tone that is outlined.
    STATE(int, outline)

public:
    Q_INVOKABLE void escolher(int tone);

protected:
    void onEnable() override;
};

}  // namespace solvira
