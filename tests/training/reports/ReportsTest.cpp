/*
 * Checks the arithmetic behind the reports directly, then opens the report scene with prepared
 * saves and reads the results from its texts. The scene tests write scores, level data or moods
 * first and move the clock where the date matters, since a report is built from what is stored
 * when its tab opens.
 */
#include "../daily/DailyTest.h"
#include "engine/stage/Stage.h"
#include "support/driver/Legibility.h"
#include "support/driver/Screen.h"
#include "training/reports/RelatorioSaude.h"
#include "training/reports/ReportRules.h"

namespace solvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ReportRules, StrongerSkillsWeighMoreAndUntrainedOnesDoNotDragADayDown) {
    // Fits weights of 4, 3, 2 and 1 from the strongest skill down: (1600 + 900 + 400 + 100) / 10 =
    // 300, where a plain mean would give 250.
    EXPECT_EQ(CalculaPontuacaoGeral({100, 400, 200, 300}), 300);
    EXPECT_EQ(CalculaPontuacaoGeral({}), 0);
    // A zero or a missing value is left out of the mean: 301 / 2 is cut to 150, while the second
    // figure stays 50.
    EXPECT_EQ(CalculaPontuacoesGerais({{100, 0}, {201, 50}, {}}), (WeekScores{150, 50}));
    // A score equal to the record moves the marker 50 below it; otherwise the marker sits on the
    // record.
    EXPECT_EQ(recordMarker(400, 400), 350);
    EXPECT_EQ(recordMarker(300, 400), 400);
}

TEST(ReportRules, ReportFieldsAreReadWithEitherMarkAndMayBeMissing) {
    // The empty report does not count, so the sums are halved: 2 / 2, 56 / 2 and 5 / 2. A field
    // that is absent or no number gives 0.
    EXPECT_THAT(averageReportFields({"2|35.5|3", "", "0|20,5|2|x"}), ElementsAre(1, 28, 2.5, 0));
    EXPECT_THAT(averageReportFields({""}), ElementsAre(0, 0, 0, 0));
}

class Reports : public DailyTest {
protected:
    void open(const QString& tab) {
        driver().loadScene("Relatorio");
        tapWhenReady(tab);
        driver().wait(0.5);
        EXPECT_THAT(legibilityProblems(driver()), IsEmpty());
    }
    void choose(const QString& dropdown, int option) {
        driver().tap(dropdown);
        tapWhenReady(dropdown + '_' + QString::number(option));
        driver().wait(0.5);
    }
};

TEST_F(Reports, EveryReportExplainsWhyItIsEmpty) {
    open("reportTab_0");
    EXPECT_TRUE(driver().showsText("Termine um desafio do dia"));
    open("reportTab_1");
    EXPECT_TRUE(driver().showsText("Vença uma fase"));
    open("reportTab_2");
    EXPECT_TRUE(driver().showsText("Responda à pergunta do dia"));
}

TEST_F(Reports, TheWeekOpensFromTheSkillsAndBackLeadsOutStepByStep) {
    playerSave().dadosTreino.SalvarPontuacaoTreino(Habilidades::Atencao, 1234);
    passDays(6);
    playerSave().dadosTreino.SalvarPontuacaoTreino(Habilidades::Atencao, 1000);
    open("reportTab_0");
    // A lone skill of 1000 has four tenths of the weight, hence 400.
    EXPECT_EQ(driver().find("ptsGeralText")->property("text"), "400");

    driver().tap("weekButton");
    driver().wait(0.5);
    EXPECT_TRUE(driver().showsText("1234")) << "on a Sunday the week still begins last Monday";
    EXPECT_THAT(legibilityProblems(driver()), IsEmpty());
    driver().tap("backButton");
    driver().scrollTo("btnCiencia");
    driver().tap("btnCiencia");
    driver().wait(0.5);
    EXPECT_TRUE(driver().showsText("O cérebro continua"));
    driver().tap("backButton");
    tapWhenReady("backButton");
    awaitScene("Home");
}

TEST_F(Reports, ProgressAveragesTheLevelsPassed) {
    // The third level has no stars and so was not passed; its 99 seconds must stay out of the
    // averages, which are 56 / 2 = 28,0 seconds and 5 / 2 = 2,5 stars.
    playerSave().jardim.SetData(0, 9, 35, 3, "2|35.5|3", 100);
    playerSave().jardim.SetData(1, 9, 20, 2, "0|20,5|2", 100);
    playerSave().jardim.SetData(2, 9, 99, 0, "9|99|0", 0);
    playerSave().jardim.highestLevel = 3;
    // Far beyond the last level, so the report has to cap it at 36.
    playerSave().corrida.highestLevel = 500;
    open("reportTab_1");

    choose("reportGame", 2);
    for (const char* line : {"Fase mais alta: 3", "dicas: 1,0 / fase", "médio: 28,0s / fase", "Estrelas: 2,5 / 3,0"}) {
        EXPECT_TRUE(driver().showsText(line)) << line;
    }
    choose("reportGame", 1);
    EXPECT_TRUE(driver().showsText("Fase mais alta: 36"));
    EXPECT_FALSE(driver().showsText("Estrelas"));
    EXPECT_EQ(events("jardim_start_relatorio").size(), 1);
}

TEST_F(Reports, TheHiddenReportsAreMadeWhenFirstShownAndThenKept) {
    // Finds an item even on a tab that is hidden, which tells made from shown.
    const auto made = [](const QString& name) { return !Screen(service<Stage>().canvas()).named(name).empty(); };
    open("reportTab_0");
    EXPECT_FALSE(made("reportGame"));
    EXPECT_FALSE(made("moodMenu"));

    tapWhenReady("reportTab_1");
    tapWhenReady("reportTab_0");
    driver().wait(0.5);
    EXPECT_TRUE(made("reportGame"));
    EXPECT_FALSE(made("moodMenu"));
    tapWhenReady("reportTab_1");
    EXPECT_TRUE(driver().showsText("Vença uma fase"));
    EXPECT_EQ(events("gatinhos_start_relatorio").size(), 2) << "each showing counts, as before";
}

TEST_F(Reports, MoodsReachBackIntoLastMonth) {
    // February's day 3 and March's day 13 are there to be confused with 3 March. The report must
    // list the seven days up to 3 March and leave days without an entry blank.
    playerSave().humor.humorSalvo = {{"02/27", "3-5/09:00,25-1/09:00,28-9/09:00,"},
                                     {"03/27", "13-5/08:00,3-2/10:00,3-4/11:00,"}};
    passDays(2);
    open("reportTab_2");
    QStringList days;
    for (const QVariant& campo : *component<RelatorioSaude>().campos) {
        days.append(campo.toMap()["textoData"].toString() + campo.toMap()["phrase"].toString());
    }
    EXPECT_THAT(days, ElementsAre("25/02Arousal/MuitoBem", "26/02", "27/02", "28/02Arousal/SemResposta", "01/03",
                                  "02/03", "03/03Arousal/Bem"));
}

}  // namespace
}  // namespace solvira
