#pragma once

#include "engine/Component.h"

namespace solvira {

/// The earlier level select, with one toggle for each tier.
class selecionaFaseMercado : public solvira::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelecionaFaseMercado)
    /// The progress count. Nothing raises it, so unless a scene does, every level stays shut.
    STATE(int, _fasesPassadas, 1)
    /// The tier that is shown, from 0.
    STATE(int, _mercadoNivel)
    /// How many of the tier's buttons, from the first on, can be tapped.
    STATE(int, fasesAbertas)

public:
    Q_INVOKABLE void SelecionaNivel(int tier);
    Q_INVOKABLE void chooseScene(const QString& name) { scene = name; }
    /// Loads the chosen scene, which finds its level by itself.
    Q_INVOKABLE void escolheFase();

protected:
    void onStart() override { SelecionaNivel(_mercadoNivel); }
    void onDestroy() override;

private:
    QString scene;
};

}  // namespace solvira
