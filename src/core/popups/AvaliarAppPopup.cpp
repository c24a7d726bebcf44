/*
 * Decides after a mood answer whether to invite the player to rate the app. Days and finished
 * challenges are read once at the start, free-play levels at each check, and the thresholds come
 * from the AvaliarAppPopupSO table. Showing the invitation stores the day, and accepting it stores
 * a flag that blocks later ones.
 */
#include "core/popups/AvaliarAppPopup.h"

#include "core/save/GeneralGameManager.h"
#include "engine/Table.h"
#include "platform/Preferences.h"
#include "platform/Review.h"

namespace solvira {

namespace {

constexpr int kHighestAskingMood = 2;
constexpr char kDayAskedKey[] = "dayWhenAskedRateApp";
constexpr char kRatedKey[] = "JaAvaliouApp";

/// Magnets, faces and card counting do not count.
int freePlayLevels(const GamesWrapper& save) {
    return save.gatinhos.highestLevel + save.jardim.highestLevel + save.corrida.highestLevel +
           save.mercado.highestLevel + save.origami.highestLevel;
}

}  // namespace

void AvaliarAppPopup::onStart() {
    const Preferences& preferences = service<Preferences>();
    atStart_.diasJogados = preferences.getInt("DiasJogados");
    // With 12 days played and the last request stored at 9, this gives 3.
    atStart_.haQuantosDiasPerguntou = atStart_.diasJogados - preferences.getInt(kDayAskedKey);
    atStart_.totalDesafiosConcluidos = playerSave().areas.treinamentoDiario.totalConcluido;
}

void AvaliarAppPopup::EscolheuArousal(int humor) {
    // Moods 1 and 2 can lead to the invitation; 3 to 5 do not.
    if (humor <= kHighestAskingMood && PodePerguntar()) PedirParaAvaliar();
}

bool AvaliarAppPopup::PodePerguntar() const {
    AvaliarAppPopupSO::Progress progress = atStart_;
    progress.fasesJogoLivre = freePlayLevels(playerSave());
    return service<Preferences>().getInt(kRatedKey) != 1 && table<AvaliarAppPopupSO>().isMetBy(progress);
}

void AvaliarAppPopup::PedirParaAvaliar() {
    // Stored as the invitation appears, so a dismissed one counts as asked too; the new gap is
    // measured at the next onStart.
    service<Preferences>().setInt(kDayAskedKey, atStart_.diasJogados);
    asking = true;
}

void AvaliarAppPopup::AvaliarApp() {
    service<Preferences>().setInt(kRatedKey, 1);
    asking = false;
    service<Review>().launch();
}

}  // namespace solvira
