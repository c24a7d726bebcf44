#pragma once

#include "games/walking/market/tutorial/StoreGuide.h"

namespace solvira {

/// The earlier store tutorial: a guide leads through a wrong shelf, the list, the right shelf, the cart and the
/// checkout, and then opens the planning scene.
class TutorialHandler : public solvira::StoreGuide {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, produtoErrado)
    STATE(QString, produtoCerto)
    /// The guide is on the floor; he comes and goes in a puff.
    STATE(bool, ninja)

public:
    /// Lets her walk to the wrong shelf.
    Q_INVOKABLE void acabouDialogo01();
    /// Points at the wrong shelf at first, and later at the right one.
    Q_INVOKABLE void indicarGondola() { indicador = shelfNameOf(ordem == 0 ? produtoErrado : produtoCerto); }
    Q_INVOKABLE void mostrarArrastar() { indicador = *produtoErrado; }
    Q_INVOKABLE void indicarProdutoCerto();
    Q_INVOKABLE void clickInventario();
    /// 0, from the flowchart, goes on to the next step; 1, from the back button, only shuts the wrong shelf.
    Q_INVOKABLE void clickVoltar(int i);
    Q_INVOKABLE void acabouUltimoDialogo();

protected:
    void onEnable() override;
    void onStart() override;

private:
    static QString shelfNameOf(const QString& produto);

    void PrimeiroPasso();
    void clickList();
    void pegouitemErrado();
    void nextStep();

    bool listaS = false;
    bool inventario = false;
    bool pegouItem = false;
    int ordem = 0;
};

}  // namespace solvira
