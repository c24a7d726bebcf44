#pragma once

#include "engine/Component.h"

namespace solvira {

/// The preferences that carry a visit from the planning scene into the store, and on to the next visit.
namespace marketKey {
inline constexpr auto kLevel = "mercado_dificuldade";
inline constexpr auto kTrainingLevel = "mercado_dificuldadeTraining";
inline constexpr auto kReplay = "ReverTutorialJogo";
inline constexpr auto kList = "Itens Ordem";
inline constexpr auto kGroups = "TotalAgrupamentosGandola";
inline constexpr auto kSkippedTutorial = "PularTutNaLista";
}  // namespace marketKey

inline constexpr auto kMarketId = "Mercado";
inline constexpr auto kPlanningScene = "ReorganizarLista_Mercado";
inline constexpr auto kStoreScene = "Mercadov2";

/// Which level a market scene plays, and in which mode. It is known before the other components start.
class MarketVisit : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// From 1; above 36 in endless play.
    STATE(int, level, 1)
    STATE(bool, training)
    /// The player came to see the tutorial again, which is level 1.
    STATE(bool, replay)
    /// For a scene that is a lesson and no level: it shops for the first level's list.
    STATE(bool, lesson)

public:
    /// Keeps a replay going when this scene is left for the other market scene; any other way out ends it.
    void stayInMarket() { staysInMarket_ = true; }
    /// Tells the next scene whether the replay goes on.
    void storeReplay() const;

protected:
    void onAwake() override;
    void onDestroy() override;

private:
    bool staysInMarket_ = false;
};

}  // namespace solvira
