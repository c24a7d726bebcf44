/*
 * Moves data from the legacy game records and the preference store into the typed records of the
 * `GamesWrapper` it was given. `patch` picks the steps by the app version or by a `patched` flag,
 * and their order matters: the level and coin steps read `save_.games`, which a later step clears.
 * Preferences are mostly taken, that is read and deleted, so a second reading yields the fallback.
 * The resource and zen steps leave theirs in place and rely on their flags to run once.
 */
#include "core/save/SaveUpgrade.h"

#include <QFile>

#include "core/save/GamesWrapper.h"
#include "core/save/StoredText.h"
#include "core/save/records/Padding.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

constexpr int kChallengeSlots = 3;
constexpr int kTrainingScores = 6;
constexpr int kResourceKinds = 7;
constexpr const char* kFirstZenScene = "Quintal";

/// A copy of a legacy record; unlike `getGame`, asking does not add one.
GameData legacyRecord(const GamesWrapper& save, const QString& gameID) {
    const auto found = std::ranges::find(save.games, gameID, &GameData::gameID);
    return found != save.games.end() ? *found : GameData();
}

/// Where earlier versions kept a game's results. The last three keys are followed by the level number.
struct LegacyKeys {
    // The name of the game's legacy record, while the other members are keys inside it. With
    // "Recorde_" as `time`, the best time of level 3 is looked up under "Recorde_3".
    QString record;
    QString highestLevel;
    QString time;
    QString stars;
    QString report;
};

// Rebuilds one game's level results from its legacy record, replacing what `record.levels` held.
// The highest level is the one reached but not yet passed, so only the levels below it are copied:
// a `highestLevel` of 4 copies levels 1, 2 and 3 into slots 0, 1 and 2, and a `highestLevel` of 1
// copies none.
template <class Level>
void patchLevels(LevelRecords<Level>& record, const GamesWrapper& save, const LegacyKeys& keys) {
    const GameData old = legacyRecord(save, keys.record);
    record.SetHighestLevel(old.GetData(keys.highestLevel, 1).toInt());
    record.levels = {};
    // The second bound keeps the slot below `kLevels`, however high the stored level is.
    for (int number = 1; number < record.highestLevel && number <= GameRecord::kLevels; ++number) {
        const QString suffix = QString::number(number);
        Level level;
        level.bestTime = old.GetData(keys.time + suffix, 0).toFloat();
        level.stars = old.GetData(keys.stars + suffix, 0).toInt();
        level.report = old.GetData(keys.report + suffix, {}).toString();
        // Compiled only for level types that have a `bestMoves` field; the key is therefore fixed
        // here and not part of `LegacyKeys`.
        if constexpr (requires { level.bestMoves; })
            level.bestMoves = old.GetData("MovimentoSoko_" + suffix, 0).toInt();
        record.store(number - 1, level);
    }
}

/// Reads a preference and deletes it.
int takeInt(const QString& key, int fallback = 0) {
    // The value must be read before the key goes. A caller that may run after the key was taken
    // should pass the current value as its fallback, as `patchPrefs2` does.
    Preferences& prefs = service<Preferences>();
    const int value = prefs.getInt(key, fallback);
    prefs.remove(key);
    return value;
}

QString takeText(const QString& key, const QString& fallback = {}) {
    Preferences& prefs = service<Preferences>();
    QString value = prefs.getText(key, fallback);
    prefs.remove(key);
    return value;
}

struct LegacyDecoration {
    int id;
    int level;
};

/// What earlier versions stored for one object type, as "id,level"; nothing when that is unreadable.
std::optional<LegacyDecoration> legacyDecoration(const QString& type) {
    // A type without a preference reads as "-2,0", which is id -2 at level 0 and not an error.
    // Nothing is returned for text such as "3" or "3,x", where a part is missing or is not a whole
    // number.
    const QStringList parts = service<Preferences>().getText(type + "AreaZen", "-2,0").split(',');
    if (parts.size() != 2) return std::nullopt;
    bool hasId = false;
    bool hasLevel = false;
    const LegacyDecoration decoration{parts[0].toInt(&hasId), parts[1].toInt(&hasLevel)};
    return hasId && hasLevel ? std::optional(decoration) : std::nullopt;
}

}  // namespace

void SaveUpgrade::patch(const Version& app) {
    // The bounds are exclusive and the steps add up: app 1.6.13 skips the first two groups and
    // starts at `patchHumor`, while app 1.5.0 goes through every group tested with `below`.
    const auto below = [&](const Version& version) { return compareVersions(app, version) < 0; };
    if (below({1, 6, 0})) {
        patchCorrida();
        patchMercado();
        patchJardim();
        patchGatinhos();
        patchOrigami();
    }
    if (below({1, 6, 13})) {
        // Has to come before `patchRemocaoDados`, which empties the records that hold the coin
        // balance. An app below 1.6.13 is below 1.6.19 too, so both run in the same pass.
        patchMoedas();
        patchPersonagem();
    }
    if (below({1, 6, 19})) {
        patchHumor();
        patchRemocaoDados();
    }
    if (below({2, 0, 5})) patchRemocaoDadosArvore();
    if (below({2, 1, 3})) patchPrefs();
    // Strictly later than 2.2.0. The flag stops a second run from putting the old preference
    // amounts back over a stock that has changed since.
    if (compareVersions(app, {2, 2, 0}) > 0 && !save_.areas.areaZen.recursos.patched) patchRecursos();
    if (!save_.areas.areaZen.patched) patchAreaZen();
    if (below({2, 3, 6})) patchPrefs2();
}

QStringList SaveUpgrade::getObjectsAreaZen(const QString& nomeArea) {
    if (nomeArea != kFirstZenScene) return {};
    // The position in this list is the area number, so "Flores" is area 0 and "Plantas" area 7.
    // Reordering it would move decorations to other areas.
    return {"Flores", "Mesa", "Gnomo", "CaminhaPet", "CasaPassarinho", "PedraFlor", "Lago", "Plantas"};
}

void SaveUpgrade::patchCorrida() {
    patchLevels(save_.corrida, save_, {"Corrida", "HighestLevel", "Recorde_", "EstrelasCorrida_", "CorridaRelatorio"});
}

void SaveUpgrade::patchMercado() {
    patchLevels(save_.mercado, save_,
                {"Mercado", "mercadoPassado", "Recorde_", "EstrelasMercado_", "MercadoRelatorio"});
}

void SaveUpgrade::patchJardim() {
    patchLevels(save_.jardim, save_,
                {"Sokogarden", "faseMaisAlta", "TempoSoko_", "EstrelasSoko_", "SokogardenRelatorio"});
}

void SaveUpgrade::patchGatinhos() {
    patchLevels(save_.gatinhos, save_,
                {"Gatinhos", "faseMaisAlta", "Recorde_", "EstrelasGatinhos_", "GatinhosRelatorio"});
}

void SaveUpgrade::patchOrigami() {
    patchLevels(save_.origami, save_, {"Origami", "faseMaisAlta", "Recorde_", "EstrelasOrigami_", "OrigamiRelatorio"});
}

void SaveUpgrade::patchMoedas() {
    // Without a "geral" record or a balance in it, the fallback of 0 is what gets set.
    save_.carteira.SetData(legacyRecord(save_, "geral").GetData("saldo_moedas", 0).toInt());
}

void SaveUpgrade::patchPersonagem() {
    save_.personagem.copyFromPreferences();
}

void SaveUpgrade::patchRemocaoDados() {
    save_.games.clear();
}

void SaveUpgrade::patchHumor() {
    // The old moods are not carried over; the log starts afresh.
    save_.humor.dirty = true;
}

void SaveUpgrade::patchRemocaoDadosArvore() {
    QFile::remove(service<Files>().path("testandoJson"));
}

void SaveUpgrade::patchPrefs() {
    TreinoDiarioData& treino = save_.areas.treinamentoDiario;
    // Stands in for dates that were never stored, in the same text form as the other stored days.
    const QString today = storedDay(service<Clock>().today());
    treino.diasSemana = takeInt("dias_semana");
    treino.diaCompleto = takeInt("dia_completo") == 1;
    treino.totalConcluido = takeInt("total_concluido");
    treino.allChallengesTime = takeInt("AllChallengesTime");
    treino.ultimoTreino = takeText("UltimoTreino", "1/4/5");
    treino.perguntaArousalDesafios = takeInt("perguntaArousalDesafios") == 1;
    treino.desafioAberto = takeInt("desafiosAberto");
    treino.desafioId = takeInt("desafioId");
    treino.ultimoDiaDesafios = takeText("UltimoDiaDesafios", today);
    treino.ultimaDataJogada = takeText("UltimaDataJogada", today);
    treino.dataPrimeiroAcesso = takeText("DataPrimeiroAcesso", today);
    treino.gatinhosDificuldade = takeInt("gatinhos_dificuldade");
    treino.jardimDificuldade = takeInt("jardim_dificuldade");
    treino.resourceAlreadyReceived = takeInt("ResourceAlreadyReceived") == 1;
    treino.recompensaSeFecharApp = takeInt("RecompensaSeFecharApp") != 0;
    // Also covers `patchChallengePrefs`, which changes the same record without marking it.
    treino.dirty = true;
    patchChallengePrefs();
    patchOnboardingPrefs();
}

void SaveUpgrade::patchChallengePrefs() {
    TreinoDiarioData& treino = save_.areas.treinamentoDiario;
    // Takes `count` numbered preferences into a list: "desafio_nivel" with 3 slots reads
    // "desafio_nivel0" to "desafio_nivel2". The list is padded first, so that each index exists.
    // The fallback is always passed, since a default argument is lost when a function is handed
    // over as `take`.
    const auto fill = [](auto& list, int count, const QString& key, auto take, auto fallback) {
        padTo(list, count);
        for (int i = 0; i < count; ++i) list[i] = take(key + QString::number(i), fallback);
    };
    fill(treino.desafioNivel, kChallengeSlots, "desafio_nivel", takeText, "facil");
    fill(treino.desafioNFases, kChallengeSlots, "desafio_nFases", takeInt, 1);
    fill(treino.desafioTotalFases, kChallengeSlots, "DesafioTotalFases", takeInt, 5);
    fill(treino.desafioAtivo, kChallengeSlots, "desafio_ativo", takeInt, 1);
    fill(treino.progressoDesafio, kChallengeSlots, "progresso_desafio", takeInt, 0);
    fill(treino.treinoPontuacao, kTrainingScores, "TreinoPontuacao", takeInt, 0);
}

void SaveUpgrade::patchOnboardingPrefs() {
    OnboardingData& onboarding = save_.onboarding;
    onboarding.onBoardingJardim = takeInt("OnBoardingJardim");
    onboarding.onBoardingGatos = takeInt("OnBoardingGatos");
    onboarding.jaFezOnboarding = takeInt("JaFezOnBoarding") == 1;
    onboarding.stepNumber = takeInt("OnBoardingStep");
    onboarding.politica = takeInt("PoliticaDePrivacidade") == 1;
}

void SaveUpgrade::patchRecursos() {
    RecursosData& stock = save_.areas.areaZen.recursos;
    // Starts from an empty stock, so that no amount from before the step remains beside the seven
    // set below.
    stock.recursos.clear();
    for (int kind = 0; kind < kResourceKinds; ++kind) {
        stock.SetRecurso(kind, service<Preferences>().getInt("AreaZenResource" + QString::number(kind)));
    }
    stock.patched = true;
}

void SaveUpgrade::patchAreaZen() {
    using Zen = AreaZenData;
    Zen& zen = save_.areas.areaZen;
    const QStringList types = getObjectsAreaZen(kFirstZenScene);
    zen.dirty = true;
    // Does nothing when the scene is already there, and so ensures that `GetCena` finds it in the
    // next line.
    zen.AddCena(kFirstZenScene, false);
    zen.GetCena(kFirstZenScene)->UpdateTotalDecoracoes(static_cast<int>(types.size()));
    for (int area = 0; area < types.size(); ++area) {
        const std::optional<LegacyDecoration> old = legacyDecoration(types[area]);
        // Leaves with `patched` still false, so the step stays due for the next `patch`. Repeating
        // it does no harm: the preferences were not deleted, the scene is not added twice, and an
        // owned decoration is updated in place.
        if (!old) return logError("The old zen decoration \"" + types[area] + "\" cannot be read.");
        // A marker counts in either half of the pair, the id or the level. Dirty is tested first
        // and wins when the halves hold different markers.
        const auto holds = [&](int marker) { return old->id == marker || old->level == marker; };
        const auto record = [&](int id, int level, int state) {
            zen.UpdateDecoracaoCena(kFirstZenScene, types[area], id, level, area, state);
        };
        if (holds(Zen::kNivelSujo)) {
            record(0, Zen::kNivelSujo, Zen::kAreaSuja);
        } else if (holds(Zen::kNivelLimpo)) {
            // The marker may have stood in the id, so it is not kept as one: an area without a
            // decoration is recorded with id 0, and the marker as its level.
            record(0, Zen::kNivelLimpo, Zen::kAreaLimpa);
        } else {
            record(old->id, old->level, Zen::kAreaDecorada);
        }
    }
    // Set only after all areas were carried over, as an unreadable one leaves the function
    // earlier.
    zen.GetCena(kFirstZenScene)->initialized = true;
    zen.patched = true;
}

void SaveUpgrade::patchPrefs2() {
    TreinoDiarioData& treino = save_.areas.treinamentoDiario;
    // Here the current values are the fallbacks, so a missing preference changes nothing.
    treino.ultimoDiaDesafios = takeText("LastChallengeDate", treino.ultimoDiaDesafios);
    treino.resourceRequestActive = takeInt("ResourceRequestActive", treino.resourceRequestActive) != 0;
    treino.resourceRequestDate = takeText("ResourceRequestTimer", treino.resourceRequestDate);
    // `patchPrefs` takes this same key. When it ran earlier in the pass the key is gone, and the
    // fallback hands back what it stored: a preference of 1 became true there, and comes through
    // here as 1 and then true.
    treino.resourceAlreadyReceived = takeInt("ResourceAlreadyReceived", treino.resourceAlreadyReceived) != 0;
    treino.dirty = true;
}

}  // namespace solvira
