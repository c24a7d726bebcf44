#pragma once

#include <QQuickItem>

#include "city/hub/HubManager.h"
#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// Introduces the hub in three stages: the hub itself at the second start, the reports after a week and the friends
/// after thirteen days. It decides which stage is due, and holds what the flowchart's blocks show.
class HubTutorial : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum ObjetoUI { VoltarBtn = 0, Moedas = 1, Ajuda = 3, Relatorios = 4, Amigos = 5 };
    Q_ENUM(ObjetoUI)

    REF(solvira::Flowchart, flowchart)
    // What can be highlighted.
    REF(QQuickItem, desafiosMask)
    REF(QQuickItem, relaxarMask)
    REF(QQuickItem, moedasMask)
    REF(QQuickItem, helpMask)
    REF(QQuickItem, relatoriosMask)
    REF(QQuickItem, amigosMask)
    /// The hub's slots and the bottom menu's buttons, as items.
    STATE(QVariantList, mascarasEscuras)
    STATE(QVariantList, mascarasEscurasMenuInferior)

    /// A stage is playing, and the hub does not scroll.
    STATE(bool, running)
    /// The lesson that is due has been asked for, once in this visit.
    STATE(bool, lessonAsked)
    /// The hub is dimmed, all but `destaque`.
    STATE(bool, fundoTutorial)
    REF(QQuickItem, destaque)
    STATE(bool, botoesAtivos, true)
    /// Where the hand points, how far from there, and its `PointingHand.Gesture`.
    REF(QQuickItem, indicador)
    STATE(QPointF, indicadorDelta)
    STATE(int, indicadorState)
    // The areas of the hub that are in view.
    STATE(bool, fraseMotivacao, true)
    STATE(bool, treinamentoDiario, true)
    STATE(bool, jogosLivres, true)
    STATE(bool, atividadesExtras, true)
    STATE(bool, menuInferior, true)
    STATE(bool, botoesSuperiores, true)
    STATE(bool, informacoesSuperiores, true)

public:
    HubTutorial();

    /// Plays the stage that is due, if there is one. The mood question calls it when it is over.
    Q_INVOKABLE void Tutorial();
    /// Asks once for the lesson that is due, when the mood question is settled and the player is on the hub itself:
    /// the lesson speaks of the hub.
    Q_INVOKABLE void askLesson(bool moodSettled, bool elsewhere);

    Q_INVOKABLE void InicioTutorial();
    /// Gives the hub back to the player. It stops every block, so it has to be a block's last command.
    Q_INVOKABLE void FimTutorial();
    /// Loads the hub again and plays its introduction.
    Q_INVOKABLE void ReverTutorial();
    Q_INVOKABLE void ToggleAllInteraction(bool on) { botoesAtivos = on; }

    Q_INVOKABLE void DestacarModo(solvira::HubManager::ModoJogo modo);
    Q_INVOKABLE void DestacaDesafios() { DestacarModo(HubManager::TreinamentoDiario); }
    Q_INVOKABLE void DestacarObjetoUI(solvira::HubTutorial::ObjetoUI objeto);
    /// Dims the whole hub, or none of it.
    Q_INVOKABLE void MostrarMascarasEscuras(bool on);
    /// Dims all but one slot, or one button of the bottom menu.
    Q_INVOKABLE void EsconderSlotsMostrarUm(int slot) { highlight(mascarasEscuras->value(slot)); }
    Q_INVOKABLE void EsconderMenuInferiorMostrarUm(int button) {
        highlight(mascarasEscurasMenuInferior->value(button));
    }

    Q_INVOKABLE void MostrarIndicador(QQuickItem* target, QPointF delta, int action);
    Q_INVOKABLE void EsconderIndicador() { indicador = nullptr; }

    Q_INVOKABLE void MostraTudoHub();
    // Each of these shows its areas when `on` is true, and hides them when it is false.
    Q_INVOKABLE void EsconderTodosModos(bool on);
    Q_INVOKABLE void EsconderBotoesSuperiores(bool on) { botoesSuperiores = on; }
    Q_INVOKABLE void EsconderMoedas(bool on) { informacoesSuperiores = on; }
    Q_INVOKABLE void EsconderAreaSuperior(bool on);
    Q_INVOKABLE void EsconderAreaInferior(bool on) { menuInferior = on; }
    Q_INVOKABLE void EsconderAreasSuperiorInferior(bool on);

protected:
    void onStart() override;

private:
    void VerificaAcesso();
    void play(const QString& message, int tutState);
    void highlight(const QVariant& item);

    bool conhecendoHub = false;
    bool conhecendoRelatorios = false;
    bool conhecendoAmigos = false;
};

}  // namespace solvira
