/*
 * Checks the rules that the save's records keep by themselves: what counts as a new entry, which
 * input is ignored, when a change marks the whole save dirty, how it turns into JSON and back, and
 * how older data is carried into it. The app is launched for its services, above all the clock and
 * the preferences, which the tests set before calling the records. Most tests work on records of
 * their own; those that use the player's save also see it written by the running app.
 */
#include "core/save/GeneralGameManager.h"
#include "core/save/RecordJson.h"
#include "core/save/SaveUpgrade.h"
#include "engine/Clock.h"
#include "platform/Preferences.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

using testing::ElementsAre;

class SaveRecords : public AppTest {
protected:
    SaveRecords() { launch(); }
    // Fixes the year and the time of day, so entries can be compared as exact text: "/09:41" after
    // a mood and "04/27" for a month.
    static void setDay(int month, int day) { service<Clock>().set(QDateTime(QDate(2027, month, day), QTime(9, 41))); }
};

TEST_F(SaveRecords, OneMoodPerWholeDay) {
    HumorData humor;
    // Day 5 comes after day 15 because "5-" is also found inside "15-1/09:41,"; a plain text
    // search would take the day as done. The second mood of day 5 is dropped, and April opens a
    // month of its own.
    for (const auto& [month, day, mood] : {std::tuple{3, 15, 1}, {3, 5, 2}, {3, 5, 4}, {4, 1, 3}}) {
        setDay(month, day);
        humor.AddHumor(mood);
    }
    ASSERT_EQ(humor.humorSalvo.size(), 2U);
    EXPECT_EQ(humor.humorSalvo[0].humorSalvo, "15-1/09:41,5-2/09:41,");
    EXPECT_EQ(humor.humorSalvo[1].mes, "04/27");
}

TEST_F(SaveRecords, StreakCountsEveryCallAndTheCalendarEveryDay) {
    TreinoDiarioData treino;
    // The streak rises with each call, to 3, whatever the dates. The calendar adds 3 although
    // "13," contains "3,", and leaves out its repetition.
    for (const int day : {13, 3, 3}) {
        setDay(3, day);
        treino.AddDia();
    }
    EXPECT_EQ(treino.diasSequencia, 3);
    EXPECT_EQ(treino.treinoSalvo.at(0).diaJogado, "13,3,");
}

TEST_F(SaveRecords, SkillKeepsSevenScoresAndItsBest) {
    DadosTreinoData dados;
    for (int day = 1; day <= 8; ++day) {
        setDay(3, day);
        // Day 1 scores 9 and day 8 scores 2. The eighth score pushes out the first, so the list
        // begins with the 8 of "2/3", while the best stays 9.
        dados.SalvarPontuacaoTreino(Habilidades::Memoria, static_cast<float>(10 - day));
    }
    EXPECT_THAT(dados.diasAtrasMem, ElementsAre(8, 7, 6, 5, 4, 3, 2));
    EXPECT_EQ(dados.diasAtrasMemDate.front(), "2/3");
    EXPECT_EQ(dados.memoria, 9);
}

TEST_F(SaveRecords, ZenScenesKeepTheirDecorations) {
    AreaZenData& zen = playerSave().areas.areaZen;
    zen.AddCena("Festa", true);
    zen.UpdateDecoracaoCena("Festa", "Mesa", 3, 2, 1, AreaZenData::kAreaDecorada);
    zen.UpdateDecoracao("Mesa", 3, 1);
    // Setting up the scene must fill only what is still open: area 1 keeps "Mesa,3", area 0
    // receives "Fogueira,0", and "Fundo" leaves its entry blank.
    zen.InicializaCena("Festa", {"Fogueira", "Mesa", "Fundo"}, true);

    EXPECT_THAT(zen.GetCena("Festa")->areaPossuiDecoracao, ElementsAre(1, 2, 1));
    EXPECT_THAT(zen.GetCena("Festa")->decorNaCena, ElementsAre("Fogueira,0", "Mesa,3", ""));
    EXPECT_EQ(std::ranges::find(zen.decoracoes, "Mesa,3", &AreaZenData::Decoracao::nome)->nivel, 2);
    // Written once the scene that it sets up has been drawn.
    EXPECT_TRUE(playerSave().dirty());
    driver().wait(0.1);
    EXPECT_FALSE(playerSave().dirty());
}

TEST_F(SaveRecords, BadIndexesAndUnknownScenesChangeNothing) {
    GamesWrapper save;
    // Levels run from 0 to 35, so 36 is the first index past the end. Ignored input must leave the
    // save clean as well, or it would cause a needless write.
    save.corrida.SetData(36, 1, 3, {});
    save.jardim.SetData(-1, 1, 1, 3, {}, 1);
    save.areas.areaZen.LimparArea("Nenhuma", 0);
    save.areas.areaZen.VerificaQtdAreas(4, 1);
    save.areas.areaZen.recursos.AddRecurso(-1, 5);
    EXPECT_FALSE(save.dirty());
}

TEST_F(SaveRecords, EveryFlaggedRecordMakesTheContainerDirty) {
    const std::vector<std::function<void(GamesWrapper&)>> changes{
        [](auto& save) { save.gameRecord("Contador")->SetHighestTraining(2); },
        [](auto& save) { save.getGame("geral").SetData("a", 1); },
        [](auto& save) { save.carteira.RemoveSaldo(1); },
        [](auto& save) { save.perfil.SetAge(50); },
        [](auto& save) { save.areas.jogoLivre.Unlock(); },
        [](auto& save) { save.areas.areaZen.recursos.UsaRecurso(2, 1); },
        [](auto& save) { save.onboarding.politica = true; },
    };
    GamesWrapper save;
    // One save serves all the changes, so clearing has to reach the nested record that was
    // changed; a flag left behind would let the next change pass unnoticed. Taking a coin from an
    // empty wallet counts as a change too.
    for (const auto& change : changes) {
        change(save);
        EXPECT_TRUE(save.dirty());
        save.clearDirtyState();
        EXPECT_FALSE(save.dirty());
    }
}

TEST_F(SaveRecords, JsonKeepsItsLayoutAndValues) {
    GamesWrapper& save = playerSave();
    save.jardim.SetData(35, 12, 40, 2, "ação", 700);
    // 0.1F has no exact binary form; it is here for the last check, which needs numbers to print
    // the same after being read back.
    save.rostos.SetData(0, 0.1F, 5, 0.25F, 3, {});
    save.getGame("geral").SetData("tempo", 2.5F);
    // Kept in memory only: the text must not contain it, just as it must not contain the dirty
    // flags.
    save.areas.treinamentoDiario.pontosRound["Rostos0"] = 1;
    const QString text = save.toJson();
    const Json json = parseRecord(text).value();

    // Pins the order of the keys and the form of the numbers: the time 40 is written as 40.0, the
    // moves as a plain 12.
    EXPECT_EQ(json["jardim"]["levels"][35].dump(),
              R"({"bestTime":40.0,"bestMoves":12,"bestScore":700,"stars":2,"report":"ação"})");
    // Values of these generic records are stored as text beside a type name, with a decimal comma:
    // 2.5 becomes "2,5".
    EXPECT_EQ(json["_games"][0]["_infoSerializable"].dump(),
              R"([{"key":"tempo","objType":"System.Single","value":"2,5"}])");
    EXPECT_FALSE(text.contains("pontosRound"));
    EXPECT_FALSE(json["onboarding"].contains("dirty"));
    EXPECT_EQ(GamesWrapper::parse(text).value().toJson(), text);
}

TEST_F(SaveRecords, OddFilesAreReadWithDefaults) {
    // Plain JSON is accepted here, while stored saves reach the same parse() encrypted. Each unfit
    // part falls back to its default without spoiling the rest: the text "x" gives a balance of 0,
    // and a single level is filled up to the full set.
    const GamesWrapper save = GamesWrapper::parse(
                                  "{\r\n"
                                  R"("gone": 1, "carteira": {"saldo": "x"}, "perfil": [],
        "imas": {"levels": [{"stars": 2}], "highestLevel": 1e99}, "areas": {"areaZen": {"cenas": 7}}})")
                                  .value();
    EXPECT_EQ(save.imas.levels[0].stars, 2);
    EXPECT_EQ(save.imas.levels[35].stars, 0);
    EXPECT_EQ(save.carteira.saldo, 0);
    EXPECT_THAT(save.areas.areaZen.cenas.at(0).areaPossuiDecoracao, testing::SizeIs(8));
    EXPECT_FALSE(save.toJson().contains("gone"));

    // A reader that calls itself for each bracket could run out of stack on 100,000 of them.
    const QString deep = "{\n\"a\":" + QString(100'000, '[') + QString(100'000, ']') + ",\"b\":1}";
    EXPECT_TRUE(GamesWrapper::parse(deep));
    // An object without members is refused like a text that is cut short, so neither passes for a
    // save full of defaults.
    for (const char* text : {"{\n}", "{\n  \"carteira\": ", "not base64!", "AAAAAAAAAAA="}) {
        EXPECT_FALSE(GamesWrapper::parse(text)) << text;
    }
}

TEST_F(SaveRecords, TodaysUpgradeStepsRunOnce) {
    Preferences& prefs = service<Preferences>();
    prefs.setInt("AreaZenResource6", 9);
    prefs.setText("MesaAreaZen", "3,2");
    prefs.setText("GnomoAreaZen", "0,-1");
    GamesWrapper save;
    SaveUpgrade(save).patch();
    EXPECT_THAT(save.areas.areaZen.recursos.recursos, ElementsAre(0, 0, 0, 0, 0, 0, 9));
    EXPECT_THAT(save.areas.areaZen.cenas.at(0).areaPossuiDecoracao, ElementsAre(0, 2, 1, 0, 0, 0, 0, 0));

    // With the flags cleared, a second run may leave no mark: the save itself has to remember
    // which steps are done.
    save.clearDirtyState();
    SaveUpgrade(save).patch();
    EXPECT_FALSE(save.dirty());

    // A value that cannot be read leaves the step unmarked instead of recording it as done.
    prefs.setText("LagoAreaZen", "x");
    GamesWrapper unfinished;
    SaveUpgrade(unfinished).patch();
    EXPECT_FALSE(unfinished.areas.areaZen.patched);
}

TEST_F(SaveRecords, EarlyVersionsCarryLegacyRecordsAndPreferencesOver) {
    GamesWrapper save;
    // The old keys count levels from 1, so "TempoSoko_2" and "MovimentoSoko_2" end up in
    // levels[1].
    save.getGame("Sokogarden").info = {{"faseMaisAlta", 3}, {"TempoSoko_2", 31}, {"MovimentoSoko_2", 14}};
    save.getGame("geral").info = {{"saldo_moedas", 17}};
    Preferences& prefs = service<Preferences>();
    prefs.setText("desafio_nivel1", "medio");
    prefs.setInt("PoliticaDePrivacidade", 1);
    prefs.setInt("camisa", 5);

    // The argument is the version to upgrade from, which brings in the older steps that a save of
    // that age still needs.
    SaveUpgrade(save).patch({1, 5, 0});

    EXPECT_EQ(save.jardim.levels[1].bestMoves, 14);
    EXPECT_EQ(save.jardim.levels[1].bestTime, 31);
    EXPECT_EQ(save.carteira.saldo, 17);
    EXPECT_EQ(save.personagem.customizacao.camisa, 5);
    EXPECT_THAT(save.areas.treinamentoDiario.desafioNivel, ElementsAre("facil", "medio", "facil"));
    EXPECT_TRUE(save.onboarding.politica);
    // What has been carried over is removed at its source, both the preference and the generic
    // records, so it exists in one place only.
    EXPECT_FALSE(prefs.has("desafio_nivel1"));
    EXPECT_TRUE(save.games.empty());
}

TEST_F(SaveRecords, StoredDatesAndRealsAreReadInBothForms) {
    // With slashes and the year last, the day comes first: this is 5 March. With the year first
    // there is no time, and midnight is taken. "1/4/5" fits neither form.
    EXPECT_EQ(parseStoredDate("05/03/2027 18:02:09"), QDateTime(QDate(2027, 3, 5), QTime(18, 2, 9)));
    EXPECT_EQ(parseStoredDate("2027/03/05"), QDate(2027, 3, 5).startOfDay());
    EXPECT_FALSE(parseStoredDate("1/4/5"));
    EXPECT_EQ(parseStoredReal("2,5"), parseStoredReal("2.5"));
    // An unreadable date sorts before real ones, so comparing by date treats it as the oldest.
    EXPECT_LT(GameData::parseData("soon"), GameData::parseData("19000101000000"));
}

}  // namespace
}  // namespace solvira
