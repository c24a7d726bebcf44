/*
 * Carries the first run in one object that outlives the scenes. `onStart` either shows the two
 * questions, for a player whose first run was concluded, or resumes at the saved step. After that,
 * `sceneChanged` counts the rounds of each trial game and moves from the kittens to the garden and
 * on to the end. `EncerraOnBoarding` and `SairOnBoarding` both finish in `conclude`, which marks
 * the save, clears the trial rounds and destroys the object; arriving at "Home" destroys it too.
 * Lasting progress is kept in the save's onboarding data and in a few preferences.
 */
#include "city/onboarding/OnBoarding.h"

#include "city/onboarding/TrialChallenges.h"
#include "core/analytics/EventsHandler.h"
#include "core/help/PauseScript.h"
#include "core/navigation/TransicaoFases.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"
#include "platform/Links.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/difficulty/DificuldadeSO.h"

namespace solvira {
namespace {

// Values of `telaAtual`.
constexpr int kLastIntroduction = 3;
constexpr int kKittensScreen = 4;
constexpr int kGardenScreen = 5;

// Where an interrupted first run resumes. Any other step starts at the introduction.
constexpr int kKittensStep = 1;
constexpr int kGardenStep = 2;

// Steps of the progress bar.
constexpr int kProgressToKittens = 5;
constexpr int kProgressToGarden = 9;
constexpr int kProgressPerQuestion = 7;

constexpr int kTrialRounds = 2;
constexpr std::array kAgeOfGroup{17, 18, 30, 50};

/// Fetched at every use: signing in replaces the save.
OnboardingData& onboardingData() {
    return playerSave().onboarding;
}

Preferences& preferences() {
    return service<Preferences>();
}

// The match is case-sensitive, so "DescricaoSokogarden" does not count as a level.
bool isGardenLevel(const QString& scene) {
    return scene.contains("soko");
}

void startAtFirstLevel(const QString& levelKey) {
    preferences().setInt(levelKey, 0);
    preferences().save();
}

/// The active scene's name, or a trial game's with its level.
QString screenWithLevel() {
    const QString scene = scenes().activeName();
    // Stored difficulties count from 0 and the reported ones from 1. A garden's level is the fifth
    // character of the scene's name: "soko3" would be reported as "Jardim_3".
    if (scene == "Gatinhos") return QString("Gatinhos_%1").arg(DificuldadeSO::instance().jogos.front().dificuldade + 1);
    return isGardenLevel(scene) ? "Jardim_" + scene.mid(4, 1) : scene;
}

}  // namespace

void OnBoarding::onAwake() {
    setRunning(this);
}

void OnBoarding::onEnable() {
    listen(scenes().activeSceneChanged, [this](const QString&, const QString& scene) { sceneChanged(scene); });
    // A trial game has no room for the way out until it is paused.
    listen(PauseScript::MyPause, [this](bool paused) { botoesVisiveis = paused; });
}

void OnBoarding::onStart() {
    Stage& stage = service<Stage>();
    overlay_ = stage.create("Onboarding/OnBoardingOverlay.qml", {{"flow", QVariant::fromValue(this)}});
    if (overlay_) overlay_->setParentItem(&stage.canvas());

    barraProgresso = 1;
    previous_screen = preferences().getText("previous_screen");
    // `conclude` sets this flag and `FaixetariaContinue` clears it, so the questions return
    // whenever the flow starts until the second one is passed.
    onboardingData().segundoAcesso ? showQuestions() : VerificaStepOnboarding();
}

void OnBoarding::onDestroy() {
    setRunning(nullptr);
    // One of its buttons may have brought us here, so it is deleted only with this object.
    if (overlay_) overlay_->setVisible(false);
}

void OnBoarding::reenter() {
    // An account's save may have taken the place of the new player's.
    if (onboardingData().segundoAcesso) return showQuestions();
    if (onboardingData().jaFezOnboarding) scenes().load("Home");

    ProximaTela();
    if (preferences().getInt("telaDesafioOn") != 1) return;
    voltarBtn = true;
    preferences().setInt("telaDesafioOn", 0);
}

void OnBoarding::sceneChanged(const QString& scene) {
    if (scene == "Home") return destroy();

    barraVisivel = scene == "OnBoarding";
    botoesVisiveis = barraVisivel || scene == "DescricaoGatinhos" || scene == "DescricaoSokogarden";
    barraProgresso += 1;
    previous_screen = preferences().getText("previous_screen");

    if (scene != "Gatinhos" && !isGardenLevel(scene)) return;
    // Each arrival in a game scene starts a round. The first and second return here with 1 and 2;
    // the third makes 3, resets the count and moves on, so the garden begins from 0 again.
    if (++roundAtual <= kTrialRounds) return;
    roundAtual = 0;
    if (isGardenLevel(scene)) return EncerraOnBoarding();
    scenes().load("DescricaoSokogarden");
}

void OnBoarding::VerificaStepOnboarding() {
    const int step = onboardingData().stepNumber;
    if (step == kKittensStep) resumeAtKittens();
    if (step == kGardenStep) resumeAtGarden();
    sendEvent("onboard_progress", {{"progress ", step}});
}

// Sets the stage directly instead of calling `IrParaGatinhos`, so the stored level is kept. With
// `Gatinhos` already set, a later call of that method does nothing.
void OnBoarding::resumeAtKittens() {
    telaAtual = kKittensScreen;
    voltarBtn = true;
    onboardingData().onBoardingGatos = 1;
    scenes().load("DescricaoGatinhos");
    etapaAtual = EtapaOnBoarding::Gatinhos;
    barraProgresso += kProgressToKittens;
}

void OnBoarding::resumeAtGarden() {
    telaAtual = kGardenScreen;
    voltarBtn = true;
    markKittensPlayed();
    IrParaJardim();
    barraProgresso += kProgressToGarden;
    // A reward that was still owed is paid here and then zeroed, so that another resume does not
    // pay it twice.
    if (const int reward = preferences().getInt("NextReward")) {
        playerSave().carteira.AddSaldo(reward);
        preferences().setInt("NextReward", 0);
    }
}

void OnBoarding::SalvaStepOnboarding(int stepNumber) {
    onboardingData().stepNumber = stepNumber;
    logInfo(QString("Salvou Onboarding: %1").arg(stepNumber));
}

void OnBoarding::ProximaTela() {
    if (telaAtual > kLastIntroduction) return;
    // Stays at 3 once there, though the bar still advances; the trial screens, 4 and up, are left
    // alone.
    telaAtual = std::min(telaAtual + 1, kLastIntroduction);
    barraProgresso += 1;
}

void OnBoarding::BarraProgressoAtual() {
    telaAtual += 1;
    barraVisivel = true;
    barraProgresso += 1;
    screenStart_ = service<Time>().now();
}

void OnBoarding::ProximaTelaJogos() {
    // Checked before `BarraProgressoAtual` raises the counter: at screen 5 the step is saved and
    // the screen becomes 6.
    if (telaAtual == kGardenScreen) SalvaStepOnboarding(kGardenStep);
    BarraProgressoAtual();
}

void OnBoarding::AcceptPrivacyPolicy() {
    onboardingData().politica = true;
}

bool OnBoarding::CheckPrivacyPolicyFlag() const {
    return onboardingData().politica;
}

void OnBoarding::OpenPrivacyLink() {
    service<Links>().open(service<Settings>().text("links.privacy"));
}

void OnBoarding::IrParaMenu() {
    scenes().loadAsync("MainMenu");
    etapaAtual = EtapaOnBoarding::MainMenu;
    preferences().setText("previous_screen", "OnBoarding");
}

void OnBoarding::IrParaGatinhos() {
    // The exchange lets a second tap do nothing; otherwise the level would be reset and the event
    // sent again.
    if (std::exchange(etapaAtual, EtapaOnBoarding::Gatinhos) == EtapaOnBoarding::Gatinhos) return;
    startAtFirstLevel("gatinhos_dificuldade");
    eventoOnboardSelect("6");
    onboardingData().onBoardingGatos = 1;
    goToScene("DescricaoGatinhos");
}

void OnBoarding::IrParaJardim() {
    goToScene("DescricaoSokogarden");
    onboardingData().onBoardingJardim = 1;
    SalvaStepOnboarding(kGardenStep);
    enterGardenTrial();
    etapaAtual = EtapaOnBoarding::Jardim;
    // The kittens may have been left before a third arrival reset the count.
    roundAtual = 0;
    startAtFirstLevel("jardim_dificuldade");
    eventoOnboardSelect("8");
}

void OnBoarding::EncerraOnBoarding() {
    // Has to come first: `conclude` wipes the slots' progress and resets the daily training.
    // `SairOnBoarding` skips this step, so leaving that way closes no open trial.
    closeTrials();
    conclude("Home");
}

void OnBoarding::SairOpcoesOnboarding() {
    ContinuarOpcoesOnboarding();
    SairPopUp();
}

void OnBoarding::SairOnBoarding() {
    conclude("MainMenu");
}

void OnBoarding::conclude(const QString& nextScene) {
    // The flags are set before `saveData`, so that they are part of what it writes, and `destroy`
    // comes last because the steps before it still use this object.
    onboardingData().segundoAcesso = true;
    onboardingData().jaFezOnboarding = true;
    goToScene(nextScene);
    forgetTrialRounds();
    DesafioDiarioManager::ResetarTreinamentoDiario();
    eventoOnboardSelect("9");
    preferences().setInt("JaFezOnBoarding", 1);
    GeneralGameManager::instance().saveData();
    sendEvent("tutorial_complete", {});
    destroy();
}

void OnBoarding::showQuestions() {
    barraProgresso += kProgressPerQuestion;
    pergunta = 0;
}

void OnBoarding::PqBaixouContinue(int selection) {
    barraProgresso += kProgressPerQuestion;
    pergunta = 1;
    EscolhaMotivo(selection);
}

void OnBoarding::EscolhaMotivo(int selection) {
    if (selection >= 0) sendEvent("onboard_why", {{"selection", selection}});
}

void OnBoarding::FaixetariaContinue(int selection) {
    // Clearing the flag also stops a second tap from counting another access or loading the hub
    // twice.
    if (!std::exchange(onboardingData().segundoAcesso, false)) return;
    if (DesafioDiarioManager* daily = DesafioDiarioManager::instance()) daily->destroy();
    // This start bypasses the loading screen, which counts the others, and the hub's introduction waits for the count.
    preferences().setInt("AcessoAtual", preferences().getInt("AcessoAtual") + 1);
    scenes().loadAsync("Home");
    EscolhaIdade(selection);
}

void OnBoarding::EscolhaIdade(int selection) {
    if (selection < 0) return;
    // Groups 0 to 3 give 17, 18, 30 and 50; a later answer stores 0, and -1 never gets here.
    playerSave().perfil.SetAge(selection < std::ssize(kAgeOfGroup) ? kAgeOfGroup[selection] : 0);
    sendEvent("onboard_age", {{"selection", selection}});
}

void OnBoarding::eventoOnboardSelect(const QString& buttonName) {
    sendEvent("onboard_select", {{"button_name", buttonName}}, screenWithLevel());
}

void OnBoarding::sendEvent(const QString& name, DataDictionary parameters, const QString& screen) {
    const double now = service<Time>().now();
    // The clock restarts with each event, so the times do not overlap: the second of two events at
    // 10 and 14.5 seconds reports 4.50. `BarraProgressoAtual` restarts it as well.
    parameters["screen_time"] = QString::number(now - std::exchange(screenStart_, now), 'f', 2);
    parameters["previous_screen"] = previous_screen;
    parameters["current_screen"] = screen.isEmpty() ? scenes().activeName() : screen;
    parameters["estimated_age"] = playerSave().perfil.idade;
    EventsHandler::instance().newEvent(name, parameters);
}

}  // namespace solvira
