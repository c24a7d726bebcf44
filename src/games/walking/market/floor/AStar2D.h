#pragma once

#include <set>

#include "games/walking/grid/PathFinder.h"

namespace solvira {

/// Walks the shopper to where the player taps and, when the store has closed, to the checkout.
class AStar2D : public solvira::PathFinder {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr QPointF kCheckoutPoint{3.44, -2.18};

    /// The reasons for which she cannot walk. Each is lifted by what imposed it, so one never undoes another.
    enum class Hold { Arriving, Shelf, List, Cart, Checkout, Tutorial };

    AStar2D();

    /// A tap on the floor, at a world point.
    Q_INVOKABLE void tap(QPointF point);
    /// The finder is enabled while nothing holds her. After closing time nothing can.
    void hold(Hold reason, bool held);

    bool acceptsTaps() const;
    bool isHeadingToCheckout() const { return headingToCheckout_; }

protected:
    void onAwake() override;

private:
    void timeOut();
    void moveToCaixa();

    std::set<Hold> holds_;
    /// Kept while the finder is disabled too: closing time must never be missed.
    std::vector<Subscription> hearing_;
    bool _timeOver = false;
    bool headingToCheckout_ = false;
};

}  // namespace solvira
