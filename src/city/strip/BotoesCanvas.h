#pragma once

#include "city/strip/StripPlaces.h"
#include "engine/Component.h"

namespace solvira {

/// Scrolls the town one place at a time, and opens it on the place last visited.
class BotoesCanvas : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The strip's x.
    STATE(int, pos, kHouseX)
    /// How far the strip has moved from the house, and the number of the nearest place.
    Q_PROPERTY(int scrolled READ scrolled NOTIFY posChanged)
    Q_PROPERTY(int parteDaCasa READ getParteDaCasa NOTIFY posChanged)
    /// Whether the arrows can be pressed.
    STATE(bool, botaoDireita)
    STATE(bool, botaoEsquerda)
    STATE(bool, walking)
    STATE(bool, viradoPEsquerda)

public:
    /// With the place reached.
    static inline StaticEvent<int> OnHouseMotionEnded;

    /// The right arrow: the strip moves the other way.
    Q_INVOKABLE void MoveLeft() { move(-1); }
    Q_INVOKABLE void MoveRight() { move(1); }
    /// The challenge icon: opens the hub on the day's challenges.
    Q_INVOKABLE void openChallenges();

    void checkButtons();
    void setEnableButtons(bool state) { botaoDireita = botaoEsquerda = state; }
    int getParteDaCasa() const { return placeAt(pos); }
    int scrolled() const { return kHouseX - pos; }
    /// Ends any move and shows a place at once.
    void jumpTo(const QString& gameID);

protected:
    void onStart() override;
    void onFixedUpdate() override;
    bool needsFrames() const override { return walking; }

private:
    static constexpr int moveSpeed = 20;
    static constexpr int limDireita = kTreeX;
    static constexpr int limEsquerda = kHouseX;

    void move(int direction);

    int destination_ = 0;
};

}  // namespace solvira
