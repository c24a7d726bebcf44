// The layout of the save file. Existing files and cloud copies rely on these keys.

#include "core/save/FileEncryption.h"
#include "core/save/GamesWrapper.h"
#include "core/save/RecordJson.h"
#include "core/save/SaveUpgrade.h"
#include "engine/Log.h"

namespace solvira {

// Maps the save's records to and from JSON text. Each overload of `storedFields` passes a visitor
// the JSON key and a reference to the member that belongs to it, and the one for `GamesWrapper`
// lists the top level under which the other records nest. `toJson` turns a whole save into
// indented plain text. `parse` goes the other way: it deciphers the text if need be, reads it into
// a fresh save, checks that against what was stored, and upgrades it last. `GenerateFromString`
// wraps `parse` for callers that want a save in any case.
void storedFields(LevelInfo& record, auto field) {
    field("_statDictBreakdown", record.statistics);
    field("score", record.score);
}

void storedFields(GameData& record, auto field) {
    field("dirty", record.dirty);
    // The key differs from the member's name here and in a few other records. The file knows the
    // key alone, so a member can be renamed freely while the string stays.
    field("_infoSerializable", record.info);
    field("_data", record.data);
    field("gameID", record.gameID);
}

void storedFields(TimedLevelData& record, auto field) {
    field("bestTime", record.bestTime);
    field("stars", record.stars);
    field("report", record.report);
}

void storedFields(ScoredLevelData& record, auto field) {
    field("bestTime", record.bestTime);
    field("bestScore", record.bestScore);
    field("stars", record.stars);
    field("report", record.report);
}

void storedFields(JardimLevelData& record, auto field) {
    field("bestTime", record.bestTime);
    field("bestMoves", record.bestMoves);
    field("bestScore", record.bestScore);
    field("stars", record.stars);
    field("report", record.report);
}

void storedFields(RostosLevelData& record, auto field) {
    field("bestTime", record.bestTime);
    field("bestScore", record.bestScore);
    field("bestUnmaskPercent", record.bestUnmaskPercent);
    field("stars", record.stars);
    field("report", record.report);
}

// One list serves every `Level` type, so a key added or changed here alters the stored form of
// each game that keeps its levels this way.
template <class Level>
void storedFields(LevelRecords<Level>& record, auto field) {
    field("levels", record.levels);
    field("highestLevel", record.highestLevel);
    field("highestTraining", record.highestTraining);
    // The flag is part of the text. `GeneralGameManager` therefore clears the flags before it
    // calls `toJson` for a file, or a save just loaded would count as changed.
    field("dirty", record.dirty);
}

// `GamesWrapper` stores this record under `carteira`, so a warning about the balance names the
// path "/carteira/saldo".
void storedFields(MoedasData& record, auto field) {
    field("saldo", record.saldo);
    field("dirty", record.dirty);
}

void storedFields(CustomizacaoData& record, auto field) {
    field("sexo", record.sexo);
    field("tomPele", record.tomPele);
    field("cabelo", record.cabelo);
    field("corCabelo", record.corCabelo);
    field("cabeloFacial", record.cabeloFacial);
    field("corCabeloFacial", record.corCabeloFacial);
    field("camisa", record.camisa);
    field("calca", record.calca);
    field("oculos", record.oculos);
    field("chapeu", record.chapeu);
    field("sapato", record.sapato);
}

void storedFields(PersonagemData& record, auto field) {
    field("customizacao", record.customizacao);
    field("dirty", record.dirty);
}

void storedFields(HumorStruct& record, auto field) {
    field("mes", record.mes);
    field("humorSalvo", record.humorSalvo);
}

void storedFields(HumorData& record, auto field) {
    field("dirty", record.dirty);
    field("humorSalvo", record.humorSalvo);
}

// No `dirty` key is listed here. A change that raises no flag is still noticed by
// `GeneralGameManager::hasUnsavedChanges`, which compares the whole text; a member left out of
// this list would escape that comparison as well as the file.
void storedFields(DadosTreinoData& record, auto field) {
    field("raciocinio", record.raciocinio);
    field("atencao", record.atencao);
    field("memoria", record.memoria);
    field("velocidade", record.velocidade);
    field("diasAtrasRac", record.diasAtrasRac);
    field("diasAtrasAten", record.diasAtrasAten);
    field("diasAtrasMem", record.diasAtrasMem);
    field("diasAtrasVel", record.diasAtrasVel);
    field("diasAtrasRacDate", record.diasAtrasRacDate);
    field("diasAtrasAtenDate", record.diasAtrasAtenDate);
    field("diasAtrasMemDate", record.diasAtrasMemDate);
    field("diasAtrasVelDate", record.diasAtrasVelDate);
}

void storedFields(TreinoStruct& record, auto field) {
    field("mes", record.mes);
    field("diaJogado", record.diaJogado);
}

void storedFields(TreinoDiarioData& record, auto field) {
    field("diasSequencia", record.diasSequencia);
    field("diasSemana", record.diasSemana);
    field("diaCompleto", record.diaCompleto);
    field("totalConcluido", record.totalConcluido);
    field("allChallengesTime", record.allChallengesTime);
    field("ultimoTreino", record.ultimoTreino);
    field("perguntaArousalDesafios", record.perguntaArousalDesafios);
    field("desafioNivel", record.desafioNivel);
    field("desafioNFases", record.desafioNFases);
    field("desafioTotalFases", record.desafioTotalFases);
    field("desafioAtivo", record.desafioAtivo);
    field("progressoDesafio", record.progressoDesafio);
    field("desafioAberto", record.desafioAberto);
    field("desafioId", record.desafioId);
    field("treinoPontuacao", record.treinoPontuacao);
    field("ultimoDiaDesafios", record.ultimoDiaDesafios);
    field("ultimaDataJogada", record.ultimaDataJogada);
    field("dataPrimeiroAcesso", record.dataPrimeiroAcesso);
    field("gatinhosDificuldade", record.gatinhosDificuldade);
    field("jardimDificuldade", record.jardimDificuldade);
    field("resourceAlreadyReceived", record.resourceAlreadyReceived);
    field("recompensaSeFecharApp", record.recompensaSeFecharApp);
    field("resourceRequestDate", record.resourceRequestDate);
    field("resourceRequestActive", record.resourceRequestActive);
    field("treinoSalvo", record.treinoSalvo);
    field("dirty", record.dirty);
}

void storedFields(AreaData& record, auto field) {
    field("unlocked", record.unlocked);
}

void storedFields(RecursosData& record, auto field) {
    field("recursos", record.recursos);
    field("dirty", record.dirty);
    field("patched", record.patched);
}

void storedFields(AreaZenData::Cena& record, auto field) {
    field("nomeCena", record.nomeCena);
    field("areaPossuiDecoracao", record.areaPossuiDecoracao);
    field("decorNaCena", record.decorNaCena);
    field("initialized", record.initialized);
    field("evento", record.evento);
}

void storedFields(AreaZenData::Decoracao& record, auto field) {
    field("nome", record.nome);
    field("nivel", record.nivel);
}

void storedFields(AreaZenData& record, auto field) {
    field("unlocked", record.unlocked);
    field("hubUnlocked", record.hubUnlocked);
    field("recursos", record.recursos);
    field("patched", record.patched);
    field("cenas", record.cenas);
    field("decoracoes", record.decoracoes);
}

void storedFields(AreasData& record, auto field) {
    field("treinamentoDiario", record.treinamentoDiario);
    field("jogoLivre", record.jogoLivre);
    field("atividadesExtras", record.atividadesExtras);
    field("areaZen", record.areaZen);
}

void storedFields(PlayerData& record, auto field) {
    field("idade", record.idade);
    field("dirty", record.dirty);
}

void storedFields(OnboardingData& record, auto field) {
    field("onBoardingJardim", record.onBoardingJardim);
    field("onBoardingGatos", record.onBoardingGatos);
    field("jaFezOnboarding", record.jaFezOnboarding);
    field("segundoAcesso", record.segundoAcesso);
    field("stepNumber", record.stepNumber);
    field("politica", record.politica);
    field("onBoardingResourceReceive", record.onBoardingResourceReceive);
}

// `GeneralGameManager` stamps the first four fields before the text is made. With `saveCount` at
// 7, the next save carries 8, and `syncedSaveCount` becomes 8 too if it may be uploaded. When that
// upload fails, the synced count goes back to the last one that arrived and the file is written
// again.
void storedFields(GamesWrapper& record, auto field) {
    field("timestamp", record.timestamp);
    field("saveCount", record.saveCount);
    field("syncedSaveCount", record.syncedSaveCount);
    field("gameVersion", record.gameVersion);
    field("_games", record.games);
    field("isNew", record.isNew);
    field("changeLog", record.changeLog);
    field("corrida", record.corrida);
    field("mercado", record.mercado);
    field("jardim", record.jardim);
    field("gatinhos", record.gatinhos);
    field("imas", record.imas);
    field("origami", record.origami);
    field("rostos", record.rostos);
    field("contador", record.contador);
    field("carteira", record.carteira);
    field("personagem", record.personagem);
    field("humor", record.humor);
    field("dadosTreino", record.dadosTreino);
    field("areas", record.areas);
    field("perfil", record.perfil);
    field("onboarding", record.onboarding);
}

// The result is not enciphered. Its indented form opens with a brace and a line break, which is
// what `parse` takes as the sign of plain text.
QString GamesWrapper::toJson() const {
    return indentedJson(writeRecord(*this));
}

// Returns nothing for text that is too short, that does not yield a JSON object, or, under
// `Mistyped::Refused`, that holds a value of the wrong type. Otherwise such a value is only logged
// and the rest of the save is kept.
std::optional<GamesWrapper> GamesWrapper::parse(const QString& data, Mistyped mistyped) {
    constexpr int kShortestSave = 5;
    if (data.size() < kShortestSave) {
        logError("The save cannot be read. Data is too short.");
        return std::nullopt;
    }
    // The first versions of the game did not encipher the file.
    const bool isPlain = data.startsWith("{\n") || data.startsWith("{\r\n");
    // Only a brace followed directly by a line break counts as plain: compact JSON such as {"a":1}
    // would go through `Decrypt`.
    const std::optional<Json> json = parseRecord(isPlain ? data : FileEncryption::Decrypt(data, savePassPhrase()));
    if (!json) {
        logError("The save cannot be read: it is damaged, or was written with another pass phrase.");
        return std::nullopt;
    }
    GamesWrapper save;
    readRecord(*json, save);
    // Writing the fresh save back shows what was understood. Text stored where a number comes back
    // is a mismatch; a null, a fraction read as a whole number, or an unknown key is not. The call
    // stands first so that the warnings are logged in either mode. It must precede the upgrade,
    // whose changes would otherwise be compared with the stored values.
    if (logMistyped("The save", *json, writeRecord(save)) && mistyped == Mistyped::Refused) {
        logError("The save cannot be taken: a value of the wrong type may stand for one that was lost.");
        return std::nullopt;
    }
    // Cleared before the upgrade, so that a flag `patch` may raise is not wiped.
    save.onboarding.clearDirty();
    SaveUpgrade(save).patch();
    return save;
}

// Text that cannot be read gives a default save, which has not been through `SaveUpgrade`, and the
// caller cannot tell it from one that was read. Use `parse` where that difference matters.
GamesWrapper GamesWrapper::GenerateFromString(const QString& data) {
    return parse(data).value_or(GamesWrapper());
}

}  // namespace solvira
