#pragma once

#include <QQuickItem>

#include <memory>

#include "core/menu/FirstRun.h"
#include "engine/Component.h"
#include "engine/Time.h"

namespace solvira {

class DataDictionary;

/// Leads a new player from the introduction through sign-in and the two trial games to the hub, and asks two questions
/// at the next start. It is made by `OnBoardingHost`, outlives scenes, and ends at the hub at the latest.
class OnBoarding : public solvira::Component, public FirstRun {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("OnBoardingHost makes it.")
    /// The introduction screen that is shown; the trial games go on counting from there.
    STATE(int, telaAtual)
    /// The second-access question that is shown, or -1.
    STATE(int, pergunta, -1)
    /// The steps taken so far, and whether their bar is shown.
    STATE(int, barraProgresso)
    STATE(bool, barraVisivel, true)
    /// The screen has room for the overlay's buttons at its top.
    STATE(bool, botoesVisiveis, true)
    /// The first run may be left.
    STATE(bool, voltarBtn)
    /// The exit and the options popup are open.
    STATE(bool, sairOnboarding)
    STATE(bool, opcoesOnboarding)

public:
    /// The running flow, or null.
    static OnBoarding* instance() { return dynamic_cast<OnBoarding*>(running()); }

    /// The "OnBoarding" scene has been loaded again.
    void reenter();

    EtapaOnBoarding etapa() const override { return etapaAtual; }
    int round() const override { return roundAtual; }
    void SalvaStepOnboarding(int stepNumber) override;
    void BarraProgressoAtual() override;
    void ProximaTelaJogos() override;
    void IrParaJardim() override;
    void EncerraOnBoarding() override;
    Q_INVOKABLE void SairOnBoarding() override;

    Q_INVOKABLE void ProximaTela();
    Q_INVOKABLE void AcceptPrivacyPolicy();
    Q_INVOKABLE bool CheckPrivacyPolicyFlag() const;
    Q_INVOKABLE void OpenPrivacyLink();
    Q_INVOKABLE void IrParaMenu();
    Q_INVOKABLE void IrParaGatinhos();
    Q_INVOKABLE void DesativaBarraProgresso() { barraVisivel = false; }

    Q_INVOKABLE void SairPopUp() { sairOnboarding = true; }
    Q_INVOKABLE void SairOpcoesOnboarding();
    Q_INVOKABLE void ContinuarOpcoesOnboarding() { opcoesOnboarding = false; }

    /// Each goes on from its question with the chosen answer's index, or with -1 for none.
    Q_INVOKABLE void PqBaixouContinue(int selection);
    Q_INVOKABLE void FaixetariaContinue(int selection);

    Q_INVOKABLE void eventoOnboardSelect(const QString& buttonName);

protected:
    void onAwake() override;
    void onEnable() override;
    void onStart() override;
    void onQuit() override { overlay_.reset(); }
    void onDestroy() override;

private:
    void sceneChanged(const QString& scene);
    void VerificaStepOnboarding();
    void resumeAtKittens();
    void resumeAtGarden();
    void showQuestions();
    void EscolhaMotivo(int selection);
    void EscolhaIdade(int selection);
    void conclude(const QString& nextScene);
    void sendEvent(const QString& name, DataDictionary parameters, const QString& screen = {});

    EtapaOnBoarding etapaAtual = EtapaOnBoarding::Inicio;
    int roundAtual = 0;
    /// The game time at which the current screen of the flow began.
    double screenStart_ = service<Time>().now();
    QString previous_screen;
    std::unique_ptr<QQuickItem> overlay_;
};

}  // namespace solvira
