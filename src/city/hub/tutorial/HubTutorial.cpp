/*
 * Decides which introduction is due and holds the state that shows it. `onStart` records the first
 * visit; `askLesson` or the mood question then leads to `Tutorial`, which may advance the stage
 * kept in the preferences and sends the flowchart one message. The highlight, pointer and
 * visibility methods only set properties, and `FimTutorial` puts these back.
 */
#include "city/hub/tutorial/HubTutorial.h"

#include "core/navigation/VerTutorialHub.h"
#include "core/save/StoredText.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "training/daily/DailyRules.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {
namespace {

constexpr auto kFirstVisitKey = "DataPrimeiroAcesso";
constexpr auto kStageKey = "TutState";
constexpr auto kReplayKey = "TocarTutorialHub";
// Stands for no recorded visit. `onStart` and `VerificaAcesso` compare the stored text with it
// first, so it is never parsed as a date.
constexpr auto kNever = "1500/01/01";
constexpr int kDaysBeforeReports = 7;
constexpr int kDaysBeforeFriends = 13;
/// The mood question may call `Tutorial` as it starts, and by then the first visit has to be on record.
constexpr int kBeforeTheMoodQuestion = -1;

/// What the player has been shown so far.
enum Stage { kVisited = 1, kMetHub, kMetReports, kMetFriends };

void stampFirstVisit() {
    service<Preferences>().setText(kFirstVisitKey, storedDateTime(service<Clock>().now()));
}

}  // namespace

HubTutorial::HubTutorial() {
    setOrder(kBeforeTheMoodQuestion);
}

void HubTutorial::onStart() {
    Preferences& preferences = service<Preferences>();
    const QString firstVisit = preferences.getText(kFirstVisitKey, kNever);
    if (firstVisit == kNever) {
        stampFirstVisit();
        preferences.setInt(kStageKey, kVisited);
    } else if (!parseStoredDate(firstVisit)) {
        logWarning(QString(R"(The first visit "%1" is not a date: counting from now.)").arg(firstVisit));
        // Only the date is replaced. The stage stays, so a player at stage 2 waits another seven
        // days for the reports.
        stampFirstVisit();
    }
}

void HubTutorial::askLesson(bool moodSettled, bool elsewhere) {
    if (!moodSettled || elsewhere || lessonAsked) return;
    lessonAsked = true;
    Tutorial();
}

void HubTutorial::Tutorial() {
    const DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    // A completed day holds back new stages, but not a replay that was requested.
    if (!daily || !daily->checkDailyComplete()) VerificaAcesso();

    Preferences& preferences = service<Preferences>();
    if (conhecendoHub || preferences.getInt(kReplayKey) == 1) {
        preferences.setInt(kReplayKey, 0);
        play("SegundoAcesso", 1);
    } else if (conhecendoRelatorios) {
        play("SegundaSemana", 2);
    } else if (conhecendoAmigos) {
        play("ConhecendoAmigos", 3);
    }
}

void HubTutorial::VerificaAcesso() {
    Preferences& preferences = service<Preferences>();
    const QString firstVisit = preferences.getText(kFirstVisitKey, kNever);
    if (firstVisit == kNever) return;

    // At most one stage is unlocked per call. With stage 2 stored and 20 days gone, the reports
    // are due and 3 is stored; the friends wait for a later call even though their 13 days are
    // over.
    const int stage = preferences.getInt(kStageKey);
    const int days = wholeDaysSince(firstVisit, service<Clock>().now());
    if (stage == kVisited && preferences.getInt("AcessoAtual") > 0) {
        conhecendoHub = true;
    } else if (stage == kMetHub && days >= kDaysBeforeReports) {
        conhecendoRelatorios = true;
    } else if (stage == kMetReports && days >= kDaysBeforeFriends) {
        conhecendoAmigos = true;
    } else {
        return;
    }
    // Stored before anything is played; the sum relies on the consecutive values of `Stage`.
    preferences.setInt(kStageKey, stage + 1);
}

void HubTutorial::play(const QString& message, int tutState) {
    if (!flowchart) return;
    // Not the stored stage, despite the shared name: when the hub's introduction first becomes
    // due, the flowchart gets 1 while the preference already holds 2. It is set before the
    // message, so that the blocks this starts can read it.
    flowchart->setVariable("TutState", tutState);
    flowchart->send(message);
}

void HubTutorial::InicioTutorial() {
    running = true;
    MostrarMascarasEscuras(true);
    ToggleAllInteraction(false);
}

void HubTutorial::FimTutorial() {
    if (flowchart) flowchart->stopAllBlocks();
    MostrarMascarasEscuras(false);
    ToggleAllInteraction(true);
    MostraTudoHub();
    EsconderIndicador();
    running = false;
}

void HubTutorial::ReverTutorial() {
    VerTutorialHub::requestReplay();
    scenes().load("Home");
}

// Free play and the extra activities share one mask, so the visibility flags have to tell them
// apart. `AreaZen` hides both and leaves the highlight as it was.
void HubTutorial::DestacarModo(HubManager::ModoJogo modo) {
    switch (modo) {
        case HubManager::TreinamentoDiario: destaque = get_desafiosMask(); break;
        case HubManager::JogoLivre:
            atividadesExtras = false;
            jogosLivres = true;
            destaque = get_relaxarMask();
            break;
        case HubManager::AtividadeExtra:
            atividadesExtras = true;
            destaque = get_relaxarMask();
            break;
        case HubManager::AreaZen:
            atividadesExtras = false;
            jogosLivres = false;
            break;
    }
}

void HubTutorial::DestacarObjetoUI(ObjetoUI objeto) {
    if (objeto == Moedas) destaque = get_moedasMask();
    if (objeto == Ajuda) destaque = get_helpMask();
    if (objeto == Relatorios) destaque = get_relatoriosMask();
    if (objeto == Amigos) destaque = get_amigosMask();
}

void HubTutorial::MostrarMascarasEscuras(bool on) {
    fundoTutorial = on;
    destaque = nullptr;
}

void HubTutorial::highlight(const QVariant& item) {
    fundoTutorial = true;
    // An index outside the list arrives as an invalid variant and casts to null, which dims the
    // whole hub.
    destaque = qvariant_cast<QQuickItem*>(item);
}

void HubTutorial::MostrarIndicador(QQuickItem* target, QPointF delta, int action) {
    indicadorDelta = delta;
    indicadorState = action;
    // Set last, so that whatever reacts to the new target finds its offset and gesture in place.
    indicador = target;
}

void HubTutorial::MostraTudoHub() {
    EsconderTodosModos(true);
    EsconderAreasSuperiorInferior(true);
}

void HubTutorial::EsconderTodosModos(bool on) {
    fraseMotivacao = on;
    treinamentoDiario = on;
    jogosLivres = on;
    atividadesExtras = on;
}

void HubTutorial::EsconderAreaSuperior(bool on) {
    EsconderBotoesSuperiores(on);
    EsconderMoedas(on);
}

void HubTutorial::EsconderAreasSuperiorInferior(bool on) {
    EsconderAreaSuperior(on);
    EsconderAreaInferior(on);
}

}  // namespace solvira
