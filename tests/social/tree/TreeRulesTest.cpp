/*
 * Checks the family tree without any screen: the date rules, which links and removals are allowed,
 * and where the cards are drawn. Trees are grown with the sample helpers, tested against the
 * rules, then laid out and drawn by cardsOf. A randomised test ties the two halves together, since
 * whatever the rules accept must also be drawable.
 */
#include "SampleTrees.h"
#include "engine/Random.h"
#include "social/tree/editing/FormChecks.h"
#include "social/tree/layout/TreeDrawing.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

using enum LinkKind;

constexpr TreeSpacing kSpacing{180, 250, 180, 180};

std::vector<TreeCard> cardsOf(const ArvorePeople& tree) {
    ArvoreDistribuicao layout(tree, kSpacing);
    return drawTree(layout);
}

TEST(TreeRules, DatesAreCheckedPartByPart) {
    // An empty refusal means the date is accepted. Some refusals carry the limit that was broken:
    // 28 for February 2023, 2027 for a year after the current one. "01//011990" has the full ten
    // characters, so it counts as malformed and not as too short.
    const std::pair<const char*, TreeRefusal> cases[] = {
        {"31/12/1990", {}},
        {"29/02/2024", {}},
        {"29/02/2023", TreeWarning(TreeWarning::diaDoMesInvalido, 28)},
        {"31/04/1990", TreeWarning(TreeWarning::diaDoMesInvalido, 30)},
        {"1/1/1990", TreeWarning::dataIncompleta},
        {"01//011990", TreeWarning::dataIncorreta_Incompleta},
        {"ab/cd/efgh", TreeWarning::dataIncorreta_Incompleta},
        {"32/01/1990", TreeWarning::diaInvalido},
        {"01/13/1990", TreeWarning::mesInvalido},
        {"01/01/2028", TreeWarning(TreeWarning::anoInvalido, 2027)},
    };
    // Today is passed in as 1 March 2027, so the cases do not depend on the clock.
    for (const auto& [text, refusal] : cases) EXPECT_EQ(validarData(text, {2027, 3, 1}), refusal) << text;
}

TEST(TreeRules, ChildrenAlternateAroundTheirParent) {
    ArvorePeople tree = playerAlone();
    grow(tree, 0, Filhos);
    grow(tree, 0, Filhos);
    ArvoreDistribuicao two(tree, kSpacing);
    two.organizeTree(0);
    // The first child goes to the right, the second to the left, one row of 250 away.
    EXPECT_EQ(two.getPD(1).position, QPointF(180, -250));
    EXPECT_EQ(two.getPD(2).position, QPointF(-180, -250));

    grow(tree, 0, Filhos);
    const std::vector<TreeCard> cards = cardsOf(tree);
    EXPECT_EQ(cards[1].personId, 2);
    EXPECT_EQ(cards[3].position, QPointF(460, -250));
    // The line over three children runs from -260 to 460, which is 720 or two gaps of the 360 that
    // separated two children.
    EXPECT_THAT(cards[0].lines, testing::Contains(QLineF(-260, -60, 460, -60)));
}

TEST(TreeRules, AStepParentBlocksASecondParentAndKeepsTheOnlyLink) {
    ArvorePeople tree = playerAlone();
    const int mother = grow(tree, 0, Pais);
    const int sister = grow(tree, mother, Filhos);
    // The mother is all that joins the player and the sister, so removing her would split the
    // tree.
    EXPECT_EQ(checkRemoval(tree, mother), TreeWarning::apagarTendoPaiEFillho);

    const int stepFather = grow(tree, sister, Pais);
    // A second parent for the sister becomes the mother's spouse. The player then cannot get
    // another parent, although only one is recorded for him.
    EXPECT_EQ(tree.getPessoa(mother)->conjuge, stepFather);
    EXPECT_EQ(checkLink(tree, 0, Pais), TreeWarning::conjuge);
    EXPECT_EQ(checkLink(tree, sister, Pais), TreeWarning::pais);
    EXPECT_EQ(checkLink(tree, stepFather, Pais), TreeWarning::parentesco);
    EXPECT_EQ(checkLink(tree, sister, Filhos), TreeWarning::parentesco);
    // Everyone stays connected through the mother, so the stepfather may go.
    EXPECT_FALSE(checkRemoval(tree, stepFather));
}

TEST(TreeRules, WhateverTheRulesAllowIsDrawnWithoutOverlap) {
    // The fixed seed makes a failing round repeat exactly.
    Random random(1);
    for (int round = 0; round < 40; ++round) {
        ArvorePeople tree = playerAlone();
        for (int step = 0; step < 70; ++step) {
            const int id = random.pick(tree.pessoas).id;
            const auto kind = static_cast<LinkKind>(random.range(0, 3));
            if (id != 0 && random.chance(0.2)) {
                // An empty refusal means allowed. A refused step changes nothing and simply
                // passes.
                if (!checkRemoval(tree, id)) removeRelative(tree, id);
            } else if (!checkLink(tree, id, kind)) {
                grow(tree, id, kind);
            }
        }
        const std::vector<TreeCard> cards = cardsOf(tree);
        ASSERT_EQ(cards.size(), tree.pessoas.size()) << tree.toJson().toStdString();
        for (size_t i = 0; i < cards.size(); ++i) {
            // The smallest spacing is 180; asking for more than 179 leaves room for rounding.
            for (size_t j = 0; j < i; ++j) ASSERT_GT(QLineF(cards[i].position, cards[j].position).length(), 179);
        }
    }
}

TEST(TreeRules, ADamagedTreeIsStillDrawn) {
    // The main id matches nobody, links lead to missing people, person 1 is their own spouse and
    // both parent and child of 0, id 1 occurs twice, and one entry is null. One card each for ids
    // 0, 1 and 2 must remain.
    const auto tree = ArvorePeople::fromJson(R"({"mainPessoaID": 77, "pessoas": [
        {"id": 0, "conjuge": 9, "pais": [1, 8], "filhos": [1, 0, 2]},
        {"id": 1, "conjuge": 1, "pais": [0], "filhos": [0]}, {"id": 1}, {"id": 2, "pais": [0]}, null]})");
    EXPECT_EQ(cardsOf(tree.value()).size(), 3u);
}

}  // namespace
}  // namespace solvira
