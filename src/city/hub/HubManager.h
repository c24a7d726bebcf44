#pragma once

#include "city/strip/places/ChangeLevel.h"
#include "core/popups/ChangelogData.h"
#include "engine/Component.h"

namespace solvira {

class DataDictionary;

/// The home hub's controller: its panels, the look of the day's training, the places for sale and its analytics.
class HubManager : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum ModoJogo { TreinamentoDiario, JogoLivre, AtividadeExtra, AreaZen };
    Q_ENUM(ModoJogo)
    enum Painel { MenuHub, MenuTreinoDiario, MenuOpcoes, TelaCiencia, MenuHelp };
    Q_ENUM(Painel)

    REF(solvira::ChangeLevel, jogoLivreButton)
    REF(solvira::ChangeLevel, atividadesExtrasButton)
    REF(solvira::ChangelogData, changelog)

    /// The panel that fills the screen.
    STATE(Painel, painel, MenuHub)
    /// The training slot has its finished look.
    STATE(bool, treinoConcluido)
    /// The phrases of the slot's description and of its start button.
    STATE(QString, treinoDescricaoText, "Hub/Slots/DesafiosDoDia/Corpo")
    STATE(QString, treinoIniciarText, "Acoes/Iniciar")

public:
    Q_INVOKABLE void MostrarHub() { painel = MenuHub; }
    Q_INVOKABLE void MostraMenuOpcoes() { painel = MenuOpcoes; }
    Q_INVOKABLE void MostrarHelp() { painel = MenuHelp; }
    Q_INVOKABLE void MostrarCiencia() { painel = TelaCiencia; }
    Q_INVOKABLE void MostrarTelaTreinos();

    /// For the unlock panels, which have taken the coins.
    Q_INVOKABLE void DesbloqueiaJogoLivre() { DesbloqueiaBotao(JogoLivre); }
    Q_INVOKABLE void DesbloqueiaAtividadesExtras() { DesbloqueiaBotao(AtividadeExtra); }

    /// One of the two is called whenever the day's progress is refreshed.
    Q_INVOKABLE void AcabouTreino();
    Q_INVOKABLE void NaoAcabouTreino();

    /// Reports a tap on a hub button; call it after the button's own action.
    Q_INVOKABLE void eventoHubSelect(const QString& buttonName);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void AtualizaDesafios();
    void VerificaAcabouTreino();
    void DesbloqueiaBotao(ModoJogo modo);
    void refreshPlaces();
    void sendEvent(const QString& name, DataDictionary parameters, int progress) const;

    QString previous_screen;
};

}  // namespace solvira
