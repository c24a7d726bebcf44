/*
 * Simulates players who spend their daily income in the garden, to check that its prices and gifts
 * keep a sensible pace. playDaily resets garden, stock and wallet, then for each day adds the
 * income and calls doOneThing until it reports no progress. The days on which the hub opens and
 * the garden is complete are then compared with ranges over nine seeds. A separate test pays for
 * the whole fair out of two weeks of corn and coins.
 */
#include "city/zen/ZenTest.h"
#include "city/zen/model/ZenStock.h"
#include "engine/Random.h"

namespace solvira {
namespace {

/// Less than the day's challenges pay, because coins have other uses too.
constexpr int kCoinsPerDay = 20;
// Ends the run of a garden that never completes; its finished day stays 0 and fails the lower
// bound of 21.
constexpr int kGiveUpAfterDays = 120;

/// A player who opens one gift a day and spends it through the garden's own menus: first on new places, then on
/// upgrades.
class ZenEconomyTest : public ZenTest {
protected:
    // Days count from 1, so 0 means not reached.
    struct Milestones {
        int hub = 0;
        int finished = 0;
    };

    // Reseeding makes a run repeatable: the same seed draws the same gifts.
    Milestones playDaily(quint32 seed) {
        service<Random>() = Random(seed);
        forgetTheGarden();
        playerSave().carteira.SetData(0);
        zen().recursos.recursos = {2, 2};  // The starter gift.
        openGarden();

        Milestones days;
        for (int day = 1; day <= kGiveUpAfterDays && !days.finished; ++day) {
            ResourcesScriptableObject::instance().ResourceProduction();
            playerSave().carteira.AddSaldo(kCoinsPerDay);
            while (doOneThing()) driver().frame();
            if (zen().hubUnlocked && !days.hub) days.hub = day;
            // Finished means that no slot can be improved further, whatever the player could pay.
            if (!firstSlot([](const auto& slot) { return slot.podeMelhorar(); })) days.finished = day;
        }
        return days;
    }

private:
    // Returns the matching slot with the lowest number, or null when none matches.
    template <class Predicate>
    DecoracaoAreaZen* firstSlot(Predicate wanted) {
        for (int area = 0; area < std::ssize(component<AreaZenManager>().dadosCena().areas); ++area) {
            if (wanted(slot(area))) return &slot(area);
        }
        return nullptr;
    }

    static bool affordsNextLevel(const DecoracaoAreaZen& slot) {
        // Level -1 gives 0, the first price. A lower level gives a negative index, which the test
        // below stops before the price list is read.
        const int next = slot.decoracaoAtual().nivel + 1;
        return next >= 0 && slot.podeMelhorar() && canPay(slot.objeto().custoRecursos[next]);
    }

    // Returns true only when the garden really changed, so the loop in playDaily ends even if a
    // menu ignores the call.
    bool doOneThing() {
        if (auto* empty = firstSlot([](const auto& slot) { return slot.empty && affordsNextLevel(slot); })) {
            // MostrarDecoracoes receives only the type, so the slot has to be set through lastArea
            // beforehand.
            component<AreaZenManager>().lastArea = empty->idBotao;
            auto& list = component<MostrarDecoracoesAreaZen>();
            list.MostrarDecoracoes(empty->objeto().tipoObj);
            list.SelecionouObjeto(0);
            list.EscolheuToggle();
            return !empty->empty;
        }
        // An empty slot that is still too dear ends the day: the player saves for it rather than
        // cleaning or upgrading.
        if (firstSlot([](const auto& slot) { return *slot.empty; })) return false;
        if (auto* littered = firstSlot([](const auto& slot) { return *slot.littered; })) {
            if (!canPay(AreaZenScriptableObj::instance().cleaningCost())) return false;
            littered->ClicouBotao();
            component<LimparAreaZen>().LimparArea();
            return !littered->littered;
        }
        auto* growing = firstSlot(affordsNextLevel);
        if (!growing) return false;
        const int level = growing->decoracaoAtual().nivel;
        growing->ClicouBotao();
        component<AreaZenMelhorarItem>().Melhorar();
        return growing->decoracaoAtual().nivel > level;
    }
};

TEST_F(ZenEconomyTest, ADailyPlayerUnlocksTheHubInAboutAWeekAndFinishesTheGarden) {
    std::vector<int> hubDays;
    for (quint32 seed = 1; seed <= 9; ++seed) {
        const Milestones days = playDaily(seed);
        EXPECT_THAT(days.hub, testing::AllOf(testing::Ge(3), testing::Le(14))) << seed;
        EXPECT_THAT(days.finished, testing::AllOf(testing::Ge(21), testing::Le(60))) << seed;
        hubDays.push_back(days.hub);
    }
    std::ranges::sort(hubDays);
    // Nine sorted values put the median at index 4; it must lie between day 6 and day 8.
    EXPECT_NEAR(hubDays[hubDays.size() / 2], 7, 1);
}

TEST_F(ZenEconomyTest, TwoWeeksOfPickupsAreEnoughForEveryLevelOfTheFair) {
    const auto& catalogue = AreaZenScriptableObj::instance();
    const auto& rewards = ResourcesScriptableObject::instance();
    // Only corn and 14 * 20 = 280 coins are added, and the payments add up over all areas and
    // levels. A price out of reach stops the test before it is paid.
    zen().recursos.AddRecurso(rewards.find(AreaZenRecurso::Milho)->id,
                              14 * rewards.resourceEventDailyLimit * rewards.resourceEventQuantity);
    playerSave().carteira.SetData(14 * kCoinsPerDay);
    for (const AreaZenSlot& area : catalogue.GetAreaZenCena("Festa Junina")->areas) {
        for (const Cost& cost : catalogue.GetTipo(area.tipoObj)->custoRecursos) {
            ASSERT_TRUE(canPay(cost));
            for (const Recurso& line : cost) pay(line);
        }
    }
}

}  // namespace
}  // namespace solvira
