#pragma once

#include <QRectF>

#include "city/zen/model/AreaZenSaveHandler.h"
#include "city/zen/model/AreaZenScriptableObj.h"
#include "engine/Component.h"

namespace solvira {

class AreaZenManager;

/// One slot of a zen scene: littered, empty or decorated.
class DecoracaoAreaZen : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AreaZenManager makes the slots")
    Q_PROPERTY(int idBotao MEMBER idBotao CONSTANT)
    Q_PROPERTY(QRectF frame READ frame CONSTANT)
    /// The picture that it shows.
    STATE(QString, modeloAtual)
    /// The phrase that names what it shows.
    STATE(QString, labelPhrase)
    STATE(bool, littered)
    STATE(bool, empty)
    STATE(bool, selecionado)

public:
    /// Raised with the slot's number after every tap on a slot.
    static inline StaticEvent<int> OnDecorationClicked;

    DecoracaoAreaZen(AreaZenManager* manager, int number);

    Q_INVOKABLE void ClicouBotao();

    /// Shows a state without recording it.
    void CarregaObjeto(const DecoracoesAtuais& state);
    /// Makes the slot clean and empty, and records it. A decoration that stood there stays owned.
    void MostrarAreaVazia();
    /// Places a decoration at the highest level that it has reached, and records it.
    void MudaModelo(const AreaZenObjetoSO& type, int decoracao);
    void MelhorarItem();
    /// Highlights the slot for two seconds.
    void Destacar();
    /// Opens the choice of a decoration: by category, unless the slot is fixed.
    void TrocarItem();

    const DecoracoesAtuais& decoracaoAtual() const { return state_; }
    const AreaZenObjetoSO& objeto() const;
    const AreaZenObjeto& decoration() const { return objeto().objetos[state_.decoracao]; }
    /// Whether a next level exists; true on an empty slot.
    bool podeMelhorar() const { return state_.nivel < decoration().highestLevel(); }
    QString GetCurrentMenuSprite() const { return decoration().modelo(state_.nivel); }
    QString GetNextMenuSprite() const { return decoration().modelo(std::max(0, state_.nivel) + 1); }
    QString nomeLimparAreaFrase() const;
    QString PegaNomeArea() const { return objeto().nomeAreaFrase; }
    QRectF frame() const { return design().frame; }

    /// The player has cleaned, decorated or upgraded it.
    Q_SIGNAL void improved();

    int idBotao;

protected:
    void onEnable() override;

private:
    const AreaZenSlot& design() const;
    void change(const DecoracoesAtuais& state);
    Routine highlight();

    AreaZenManager* areaZenManager;
    DecoracoesAtuais state_;
    RoutineHandle highlighting_;
};

}  // namespace solvira
