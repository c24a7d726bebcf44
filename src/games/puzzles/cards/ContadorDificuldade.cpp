/*
 * Reads the levels and scoring values of card counting from their table file, and rejects rows
 * that the game could not play.
 */
#include "games/puzzles/cards/ContadorDificuldade.h"

#include "engine/Table.h"
#include "games/puzzles/cards/ContadorRules.h"
#include "training/difficulty/Nivel.h"

namespace solvira {

ContadorLevel ContadorLevel::read(const TableValue& row) {
    // The values are matched by position, so their order must stay that of the struct's fields.
    const ContadorLevel level{row["NumeroNaipesCartas"], row["cardsToGenerate"], row["answerRange"],
                              row["CardTiltVariation"],  row["cardsMinSpeed"],   row["cardsMaxSpeed"],
                              row["cardGenerationTime"], row["allBlack"]};
    if (level.NumeroNaipesCartas < 1 || level.NumeroNaipesCartas > kMostSymbols)
        row["NumeroNaipesCartas"].fail("must be 1 to 5");
    // A round has at least one matching card, so it needs a card to deal.
    if (level.cardsToGenerate < 1) row["cardsToGenerate"].fail("must be 1 or more");
    // One button holds the right answer and the others need different wrong ones: four buttons
    // would take a range of at least 3.
    if (level.answerRange < kAnswerButtons - 1) row["answerRange"].fail("leaves too few wrong answers");
    // A card without speed would never leave the screen, and the question waits for all of them to
    // leave.
    if (level.cardsMinSpeed <= 0) row["cardsMinSpeed"].fail("must be above 0");
    return level;
}

ContadorDificuldade::ContadorDificuldade() {
    const TableValue file = TableValue::load("cards/levels.json");
    multiplierDif = file["multiplierDif"];
    rotationBonus = file["rotationBonus"];
    oneColorBonus = file["oneColorBonus"];
    rightScoreBonus = file["rightScoreBonus"];
    reactionBonus = file["reactionBonus"];
    maxTime4Bonus = file["maxTime4Bonus"];
    baseScore = file["baseScore"];
    secondsToStudyTarget = file["secondsToStudyTarget"];
    secondsPerSymbol = file["secondsPerSymbol"];
    dificuldadeContador = file["dificuldadeContador"].list<ContadorLevel>();
    // The manager indexes this list by level without a check of its own. The message spells out
    // the number, so it has to change with `kLastLevel`.
    if (dificuldadeContador.size() != kLastLevel) file["dificuldadeContador"].fail("must hold 36 rows");
}

}  // namespace solvira
