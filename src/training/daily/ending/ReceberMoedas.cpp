/*
 * Takes the gift from wrapped to collected, for a finished challenge or for the cafeteria. prepare
 * has to run first, as it sets the amounts that open and the count use. open pays at once, so
 * animacaoContagem only changes what is displayed before it leads on.
 */
#include "training/daily/ending/ReceberMoedas.h"

#include "core/menu/FirstRun.h"
#include "core/save/GeneralGameManager.h"
#include "platform/Audio.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {
namespace {

constexpr int kCafeteriaReward = 1;
constexpr double kShowerSeconds = 2;
constexpr double kSumSeconds = 0.6;
constexpr double kSecondsPerCoin = 0.1;
constexpr double kClosingSeconds = 0.3;

MoedasData& carteira() {
    return playerSave().carteira;
}

bool isFirstRunInGarden() {
    const FirstRun* firstRun = FirstRun::running();
    return firstRun && firstRun->etapa() == EtapaOnBoarding::Jardim;
}

}  // namespace

void ReceberMoedas::prepare() {
    // A count still running from an earlier gift would go on adding to the new `moedasTxt`.
    stopAllRoutines();
    jaRecebeu = false;
    textoSomar = false;
    coinCount = 0;
    somaMoedasTxt = telaFimTreino ? *telaFimTreino->proximaRecompensa : kCafeteriaReward;
    // The cafeteria's balance is read here, before open adds to it; the count then raises the
    // number from there.
    moedasTxt = telaFimTreino ? *telaFimTreino->totalMoedasAntigo : carteira().saldo;
}

void ReceberMoedas::open() {
    if (jaRecebeu) return;
    jaRecebeu = true;
    if (telaFimTreino) {
        telaFimTreino->coletarRecompensas();
    } else {
        carteira().AddSaldo(kCafeteriaReward);
    }
    // A reward of 30 with `targetMoedas` at 12 gives 12 coins, while the count still runs through
    // all 30.
    coinCount = std::min(*somaMoedasTxt, *targetMoedas);
    service<Audio>().playEffect("daily/sound/gift");
    startRoutine(animacaoContagem());
}

Routine ReceberMoedas::animacaoContagem() {
    co_await seconds(kShowerSeconds);
    textoSomar = true;
    co_await seconds(kSumSeconds);
    service<Audio>().playEffect("core/sound/coin");
    for (int i = 0; i < somaMoedasTxt; ++i) {
        moedasTxt += 1;
        co_await seconds(kSecondsPerCoin);
    }
    co_await seconds(kClosingSeconds);
    if (telaFimTreino) {
        voltaMenu();
    } else {
        Q_EMIT received(carteira().saldo);
    }
}

void ReceberMoedas::voltaMenu() {
    if (FirstRun* firstRun = FirstRun::running()) {
        firstRun->ProximaTelaJogos();
        // The stage is asked for after ProximaTelaJogos has moved the flow on; only a flow that
        // now stands at Jardim continues to VoltaMenu.
        if (!isFirstRunInGarden()) return;
    }
    VoltaMenu();
}

void ReceberMoedas::VoltaMenu() {
    // Nothing happens before the reward is collected, or once `nextScreen` has taken this screen's
    // place.
    if (!telaFimTreino || !telaFimTreino->shown || !telaFimTreino->collected) return;
    const DesafioDiarioManager* manager = DesafioDiarioManager::instance();
    // During the first run, the Jardim stage counts as the end of the day even if challenges
    // remain.
    const bool dayIsOver = (manager && manager->checkDailyComplete()) || isFirstRunInGarden();
    if (nextScreen && dayIsOver) {
        telaFimTreino->shown = false;
        nextScreen->show();
    } else {
        telaFimTreino->NextScene("Home");
    }
}

}  // namespace solvira
