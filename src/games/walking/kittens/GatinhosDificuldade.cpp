/*
 * Reads the level rows and score constants from JSON, then derives a kitten's speed, a group's
 * size and a round's points from them. Each row goes through `gatinhosLevel::read`, which checks
 * the count and turns words into enum values. Those values then index the small arrays directly.
 */
#include "games/walking/kittens/GatinhosDificuldade.h"

#include <array>

#include "engine/Numbers.h"
#include "engine/Table.h"
#include "training/level/Scoring.h"

namespace solvira {
namespace {

// By `VelocidadeGatinho`.
constexpr std::array kSpeeds{3.0, 4.0, 5.0};
constexpr std::array kGroupSizes{2, 3, 10};

template <class Enum>
Enum oneOf(const TableValue& value, const QStringList& names) {
    // The word's place in the list becomes the enum value, so the lists in `read` must keep the
    // enum's order: "Medio" is at 1 and gives `VelocidadeGatinho::Medio`.
    const qsizetype index = names.indexOf(value.as<QString>());
    if (index < 0) value.fail("must be one of " + names.join(", "));
    return static_cast<Enum>(index);
}

}  // namespace

double gatinhosLevel::GetSpeed() const {
    return kSpeeds[static_cast<std::size_t>(velocidadeGatinhos)];
}

int gatinhosLevel::GetMaxGatinhosRepetidos() const {
    return kGroupSizes[static_cast<std::size_t>(velocidadeGatinhos)];
}

gatinhosLevel gatinhosLevel::read(const TableValue& row) {
    if (row["quantidade"].as<int>() < 1) row["quantidade"].fail("must be 1 or more");
    return {row["igual"], row["quantidade"],
            oneOf<VelocidadeGatinho>(row["velocidadeGatinhos"], {"Lento", "Medio", "Rapido"}), row["tempoAMais"],
            oneOf<Nivel>(row["nivelGatinhos"], {"facil", "medio", "dificil"})};
}

GatinhosDificuldade::GatinhosDificuldade() {
    const TableValue file = TableValue::load("kittens/levels.json");
    baseScore = file["baseScore"];
    multiplierDif = file["multiplierDif"];
    catScoreMultiplier = file["catScoreMultiplier"];
    extraTimePenalty = file["extraTimePenalty"];
    dificuladeGatinho = file["dificuladeGatinho"].list<gatinhosLevel>();
    // Levels index this list without a check of their own, up to `kLastLevel - 1`.
    if (dificuladeGatinho.size() != kLastLevel) file["dificuladeGatinho"].fail("must have 36 rows");
}

int GatinhosDificuldade::score(int levelIndex, int fed, double tempoJogo, double tempoMinimo) const {
    const gatinhosLevel& row = dificuladeGatinho[levelIndex];
    // With a positive penalty, finishing sooner than this makes the difference negative, so the
    // subtraction adds points.
    const double expected = tempoMinimo * row.GetTimePerCatMultiplier() + row.tempoAMais;
    return truncateToInt(multiplierDif * log3(levelIndex) + baseScore + catScoreMultiplier * fed -
                         extraTimePenalty * (tempoJogo - expected));
}

}  // namespace solvira
