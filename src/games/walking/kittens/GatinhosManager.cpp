// Setting a round up and playing it; GatinhosManagerEnd.cpp has what follows the last cookie.

#include "games/walking/kittens/GatinhosManager.h"

#include <algorithm>
#include <cmath>

#include "core/help/HelpScript.h"
#include "core/help/PauseScript.h"
#include "core/menu/FirstRun.h"
#include "core/navigation/ButtonsFunctions.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Random.h"
#include "engine/Table.h"
#include "engine/Time.h"
#include "games/walking/kittens/GatinhosControl.h"
#include "games/walking/kittens/Yard.h"
#include "platform/Preferences.h"
#include "training/difficulty/DificuldadeManager.h"

namespace solvira {
namespace {

constexpr double kShortestMeowGap = 3;
constexpr double kLongestMeowGap = 6;
/// An alarm this little before a meow's step, so that the step counts at it, and after a change of colour.
constexpr double kBeforeTheStep = 1e-6;
constexpr double kCheckmarkDelay = 0.8;
constexpr double kVerdictDelay = 1;

constexpr int kKittensPerExtraCookie = 3;
constexpr int kLevelsPerHint = 10;
constexpr int alimentarParaRevelar = 3;
constexpr double kHintSittingSeconds = 3;
constexpr double kHintAfterglowSeconds = 4;

constexpr double kHuesPerSecond = 0.75;
constexpr double kRainbowSaturation = 0.6;
/// Every new colour is a new drawing, so the rainbow has few.
constexpr double kRainbowSteps = 6;

Preferences& preferences() {
    return service<Preferences>();
}

/// The fixed steps that a countdown from these seconds takes to reach 0, taking off a step's seconds at each.
int stepsToZero(double seconds) {
    // The body runs before the test, so the answer is at least 1. If a step were 0.25 s, 0.6 s
    // would leave 0.35, 0.1 and -0.15, which makes 3 steps.
    int steps = 0;
    do {
        seconds -= Time::kFixedStep;
        ++steps;
    } while (seconds > 0);
    return steps;
}

}  // namespace

const gatinhosLevel& GatinhosManager::currentLevel() const {
    return table<GatinhosDificuldade>().dificuladeGatinho[dificuldadeSave];
}

void GatinhosManager::onEnable() {
    ManagerBase::onEnable();
    listen(GatinhosControl::gatinhoComeu, &GatinhosManager::alimentouGatinhos);
    listen(PauseScript::MyPause, &GatinhosManager::pauseGame);
    listen(ButtonsFunctions::botaoFuncPause, &GatinhosManager::pauseGame);
    listen(HelpScript::helpAtivo, &GatinhosManager::pauseGame);
}

void GatinhosManager::LoadLivreData() {
    setLevelIndex(preferences().getInt(info().levelKey()));
}

void GatinhosManager::LoadTrainingData() {
    if (const FirstRun* flow = FirstRun::running()) {
        // The second round of the first run plays index 1; its other rounds play the guided level.
        setLevelIndex(flow->round() == 2 ? 1 : 0);
    } else {
        setLevelIndex(dificuldadeManager->PegaDificuldade());
    }
}

void GatinhosManager::setLevelIndex(int index) {
    // Indexes count from 0 and `setLevel` counts from 1. An index of 40 is held at 35 and becomes
    // level 36.
    setLevel(std::clamp(index, 0, kLastLevel - 1) + 1);
}

void GatinhosManager::setLevel(int level) {
    ManagerBase::setLevel(level);
    // A win later moves `_dificuldade` on to the next level, while the row and the score keep
    // reading `dificuldadeSave`.
    _dificuldade = dificuldadeSave;
}

void GatinhosManager::onStart() {
    ManagerBase::onStart();
    // Must come before `spawnKittens`, which needs the number of extra kittens that is read here.
    loadData();
    shareThisLevel();
    relogio->comecarTempo();
    // Counted from the first step, which this frame takes.
    nextMeowStep_ = stepsToZero(service<Random>().real(kShortestMeowGap, kLongestMeowGap));

    spawnKittens();
    // Must follow `spawnKittens`: the limit on extra cookies is a share of the cookies just set.
    setPurchaseLimits();
    flowchart->setVariable("level", _dificuldade);
    _podecomer = _dificuldade != 0;

    repeats_.load();
    // The order of the tests matters: the reminder is taken only on a repeated level outside
    // training.
    if (!repeats_.restartOnNewLevel(_dificuldade) && !training && repeats_.takeReminder())
        flowchart->send("LembreteDica");
    eventoLevelStart();
}

void GatinhosManager::loadData() {
    preferences().setInt(kitten_keys::kRestarted, 0);
    // Read before the next line sets the key, or nobody would ever count as a newcomer.
    newcomer = preferences().getInt(kitten_keys::kPlayedBefore) != 1;
    preferences().setInt(kitten_keys::kPlayedBefore, 1);
    recordeAntigo = playerSave().gatinhos.levelAt(dificuldadeSave).bestTime;
    _gatosAdicionais = std::clamp(preferences().getInt(kitten_keys::kExtraKittens), 0, kMostExtraKittens);
    // Needs the full number of extra kittens and a row of look-alikes.
    easterEgg = _gatosAdicionais == kMostExtraKittens && currentLevel().igual;
}

void GatinhosManager::spawnKittens() {
    const Yard& yard = table<Yard>();
    const gatinhosLevel& row = currentLevel();
    // Only the last level adds the extra kittens. The yard's spots then cap the number, and
    // `drawKittens` may return fewer still when the coats run out.
    const int wanted = row.quantidade + (faseAtual == kLastLevel ? _gatosAdicionais : 0);
    const int count = std::min(wanted, static_cast<int>(yard.posFinal.size()));
    const int coats = static_cast<int>(yard.prefabsGatinhos.size());

    QVariantList kittens;
    for (const KittenSpawn& kitten : drawKittens(row, _dificuldade == 0, count, coats, service<Random>())) {
        // The list's size before the append is the new kitten's index, so spots are handed out in
        // order.
        kittens.append(QVariantMap{{"name", kitten.name},
                                   {"coat", yard.prefabsGatinhos[kitten.coat]},
                                   {"spot", yard.posFinal[kittens.size()]}});
    }
    maxMinHW = yard.maxMinHW;
    kittenSpeed = row.GetSpeed();
    // Counts the kittens really drawn, not the row's `quantidade`, so that there is one cookie for
    // each.
    quantidadeComida = static_cast<int>(kittens.size());
    gatinhosClones = kittens;
}

void GatinhosManager::setPurchaseLimits() {
    // Integer division: 10 cookies allow 3 extra ones, and 2 allow none, in which case the last
    // cookie leads straight to the verdict.
    moedasHandlerPetisco->useLimit = quantidadeComida / kKittensPerExtraCookie;
    // Levels 1 to 9 have no hint, and level 25 has two.
    moedasHandlerDica->useLimit = faseAtual / kLevelsPerHint;
    offersHints = !training && moedasHandlerDica->useLimit > 0;
}

void GatinhosManager::pauseGame(bool paused) {
    _pause = paused;
    // With `_pause` already set, this only stops the alarm; out of the pause it sets a new one.
    setMeowAlarm();
    // The next step out of the pause sets it again.
    if (paused) rainbowAlarm_.stop();
}

void GatinhosManager::onFixedUpdate() {
    const double now = service<Time>().now();
    meowSteps_.step(now, !_pause);
    // Unlike the meows, the time of play stops counting at the end of the round and while the
    // clock may not count.
    playSteps_.step(now, !_pause && !ended && *TempoRelogio::canCount);
    if (_pause) return;
    tickMeow();
    if (easterEgg) tickRainbow();
}

void GatinhosManager::tickMeow() {
    if (meowSteps_.steps() >= nextMeowStep_) {
        Random& random = service<Random>();
        _somAnterior = nextMeow(_somAnterior, random);
        // On the guided level and after the end the meow is silent, but it is still drawn and the
        // next one still planned.
        if (dificuldadeSave != 0 && !ended) somGatoManager(_somAnterior);
        // The gap is added to the step that was due, not to the current one: a meow due at step
        // 150 with a gap of 200 steps puts the next at 350.
        nextMeowStep_ += stepsToZero(random.real(kShortestMeowGap, kLongestMeowGap));
    }
    setMeowAlarm();
}

void GatinhosManager::setMeowAlarm() {
    // Before the first step there is no moment from which to work out the time of a later one.
    if (_pause || !meowSteps_.hasStepped()) return meowAlarm_.stop();
    const double ringsAt = meowSteps_.timeOfStep(nextMeowStep_) - kBeforeTheStep;
    // A running loop steps every frame, and each step puts the meow's moment within half a step of the last.
    if (meowAlarm_.isRunning() && std::abs(ringsAt - meowAlarmAt_) < Time::kFixedStep / 2) return;
    meowAlarm_.stop();
    meowAlarmAt_ = ringsAt;
    // The meow itself sounds in that frame's step, before the kittens choose their walks, as it always has.
    meowAlarm_ = invokeQuietlyAfter(std::max(0.0, ringsAt - service<Time>().now()), [] {});
}

void GatinhosManager::tickRainbow() {
    const double now = service<Time>().now();
    // The hue swings from 0 to 1 and back instead of jumping at the end. At 1 s it is 0.75; at 2 s
    // the product is 1.5, the remainder -0.5 and the hue 0.5. A full swing takes about 2.67 s.
    const double hue = std::abs(std::remainder(now * kHuesPerSecond, 2.0));
    const double stepped = std::round(hue * kRainbowSteps) / kRainbowSteps;
    rainbow = QColor::fromHsvF(static_cast<float>(stepped), kRainbowSaturation, 1);

    // The colour changes where the hue is half way between two steps, on the way up and down alike.
    const double changesPerSecond = kRainbowSteps * kHuesPerSecond;
    // At 4.5 changes a second, a `now` of 1 s gives floor(4) + 1.5 = 5.5, so the next change is at
    // about 1.22 s. The hue is then 5.5 sixths, where the rounding goes from 5 to 6.
    const double nextChange = (std::floor(now * changesPerSecond - 0.5) + 1.5) / changesPerSecond;
    // The alarm that is already running rings for this same change, so it is left alone.
    if (rainbowAlarm_.isRunning() && std::abs(nextChange - rainbowAlarmAt_) < kBeforeTheStep) return;
    rainbowAlarm_.stop();
    rainbowAlarmAt_ = nextChange;
    // That frame's step shows the new colour.
    rainbowAlarm_ = invokeQuietlyAfter(nextChange - now + kBeforeTheStep, [] {});
}

bool GatinhosManager::canThrow() const {
    // `showingHint_` blocks throws from the payment of the hint until the kittens walk again.
    return !_pause && _podecomer && !showingHint_ && quantidadeComida > 0 && thrower->isReady();
}

void GatinhosManager::touch(QPointF point) {
    if (canThrow() && thrower->calculateHitCat(point)) VerificaSePodeAtivarDica();
}

void GatinhosManager::alimentouGatinhos(int, QString name, QPointF position) {
    // A count of 1 means the first cookie, and 2 or more means one too many. This relies on the
    // kitten raising its count before it sends the event, and on names being unique, which the
    // numbering in `drawKittens` ensures.
    const bool acerto = std::ranges::any_of(GatinhosControl::all(), [&](const GatinhosControl* kitten) {
        return *kitten->name == name && kitten->pontuacao == 1;
    });
    invokeAfter(kCheckmarkDelay, [this, position, acerto] { Q_EMIT checkmarkShown(position, acerto); });
    tirarComida();
}

void GatinhosManager::tirarComida() {
    quantidadeComida -= 1;
    if (quantidadeComida > 0) return;

    const bool allFed = tally_.verificaSeAlimentouTodos(GatinhosControl::cookiesEaten());
    // An extra cookie is offered only if a kitten is hungry, the round is not training and
    // purchases are left. Otherwise the round ends.
    if (allFed || training || biscoitoComprados >= moedasHandlerPetisco->useLimit) {
        invokeAfter(kVerdictDelay, [this] { Acaboujogo(); });
    } else {
        invokeAfter(kVerdictDelay, [this] { moedasHandlerPetisco->open(); });
    }
}

void GatinhosManager::comprarBiscoito() {
    eventoAnalyticsCompra("petisco", moedasHandlerPetisco->custo);
    // With a cookie left again, `canThrow` can allow a throw, and eating it brings the round back
    // through `tirarComida`.
    quantidadeComida += 1;
    // The minimum keeps the single star of a round in which a hint was already used.
    estrelas = std::min(*estrelas, 2);
    ++biscoitoComprados;
}

void GatinhosManager::VerificaSePodeAtivarDica() {
    ++alimentadosDepoisDeRevelar;
    if (!offersHints || moedasHandlerDica->usesLeft == 0 || alimentadosDepoisDeRevelar < alimentarParaRevelar) return;
    // Set before the check below, so the hint unlocks in every round that earns it, while its
    // explanation is sent only once.
    hintUnlocked = true;
    if (preferences().getInt(kitten_keys::kHintExplained) == 1) return;
    preferences().setInt(kitten_keys::kHintExplained, 1);
    flowchart->send("MostraDica");
}

void GatinhosManager::dicaFlowchart() {
    eventoAnalyticsCompra("dica", moedasHandlerDica->custo);
    estrelas = 1;
    ++dicasUsadas;
    // The next hint needs three more successful throws.
    alimentadosDepoisDeRevelar = 0;
    hintUnlocked = false;
    showingHint_ = true;
    // The kittens are only called here; `mostrarDica` starts the marking and the release
    // separately.
    for (GatinhosControl* kitten : GatinhosControl::all()) kitten->gm->irParaPosicao(GatinhosMoviment::Waiting);
    flowchart->send("MostrarDica");
}

Routine GatinhosManager::showHint() {
    const std::vector<GatinhosControl*> kittens = GatinhosControl::all();
    for (GatinhosControl* kitten : kittens) kitten->highlight = !kitten->gatoAlimentado();
    co_await seconds(kHintSittingSeconds);
    for (GatinhosControl* kitten : kittens) kitten->gm->VoltarAAndar();
    // Throws are allowed again here, while the marks stay for another 4 seconds. The player thus
    // has 7 seconds of marks, the last 4 of them with the kittens walking.
    showingHint_ = false;
    co_await seconds(kHintAfterglowSeconds);
    for (GatinhosControl* kitten : kittens) kitten->highlight = false;
}

}  // namespace solvira
