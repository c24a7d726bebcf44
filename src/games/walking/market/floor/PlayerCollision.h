#pragma once

#include "core/sound/SoundEvent.h"
#include "games/walking/market/MarketVisit.h"
#include "games/walking/market/floor/AStar2D.h"

namespace solvira {

class GondolaClick;

/// Opens the shelf that the shopper reaches, and stops her at the checkout.
class PlayerCollision : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::MarketVisit, visit)
    REF(solvira::AStar2D, playerMotion)
    /// The name of the shelf whose panel is open, or empty.
    STATE(QString, estante)
    /// The checkout asks whether she is done.
    STATE(bool, confirCaixa)

public:
    /// She has reached the checkout after closing time.
    static inline StaticEvent<> _apagou;
    /// She has reached the checkout.
    static inline SoundEvent somCaixaIn;
    /// A shelf panel has opened.
    static inline StaticEvent<bool> entrouEstante;

    /// Closes the checkout box. When `active`, she shops on a moment later.
    Q_INVOKABLE void caixa(bool active);
    /// Releases the shelves of level 1, where only the first contact counts until then.
    Q_INVOKABLE void setTutorial() { skippedTutorial = canCollide = true; }

protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate(double delta) override;
    /// She only reaches a place while she walks, and her walk keeps the frames coming.
    bool needsFrames() const override { return false; }

private:
    GondolaClick* placeUnderfoot() const;
    void enter();
    void showEstante();
    void ShowCaixa();
    void BackMercado();
    void entrarNovamente(QPointF point, QString name);
    void tempoAcabou();
    bool isAtCheckout() const;

    std::vector<GondolaClick*> places_;
    /// The place that she is in contact with.
    GondolaClick* _recipient = nullptr;
    bool _luzesApagadas = false;
    bool checkedOut_ = false;
    bool canCollide = true;
    bool skippedTutorial = false;
};

}  // namespace solvira
