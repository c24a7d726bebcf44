#pragma once

#include "games/walking/market/MarketVisit.h"
#include "games/walking/market/tutorial/StoreGuide.h"

namespace solvira {

/// The first level's tutorial in the store: tells the flowchart what the player has done. At other levels the flowchart
/// opens the store with `iniciarJogoNormal`.
class TutorialHandler2 : public solvira::StoreGuide {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::MarketVisit, visit)
    /// The player has looked into the cart and closed it again.
    STATE(bool, inventario)

public:
    Q_INVOKABLE void AtivouTutorial();
    /// Opens every place, product and button.
    Q_INVOKABLE void iniciarJogoNormal();
    Q_INVOKABLE void clickSkipTutorial();

    /// Opens the produce stand alone and points at it.
    Q_INVOKABLE void indicarGondola();
    /// Opens the stand's products and shows how the tomato is dragged.
    Q_INVOKABLE void mostrarArrastar();
    /// Begins the steps about the cart button.
    Q_INVOKABLE void tutorialInventario();
    Q_INVOKABLE void clicouInvetario();
    /// Opens the checkout alone.
    Q_INVOKABLE void ativarCaixa();

protected:
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

private:
    void acabouUltimoDialogo();
    void tutorialList();
    void comprouItem(QString id);
    void voltarMercado();

    bool dialogoLista = false;
    bool dialogoInvetario = false;
    bool caixaDialogo = false;
    int ordemL = 0;
    int ordemI = 0;
};

}  // namespace solvira
