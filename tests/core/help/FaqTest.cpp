/*
 * Checks the help screen from the player's side. The first test filters the questions through the
 * search bar, and the second opens an answer and follows its button back to the hub.
 */
#include "core/ShellTest.h"
#include "core/help/MenuHelpPerguntasSO.h"
#include "core/help/SearchBar.h"
#include "engine/Table.h"

namespace solvira {

namespace {

class Faq : public ShellTest {
protected:
    Faq() { open("Faq", "Faq"); }
};

TEST_F(Faq, TheSearchLooksAtQuestionsAnswersAndKeywordsInAnyCase) {
    SearchBar& search = component<SearchBar>();
    // The bar is not cleared between inputs, so each call has to replace the previous filter
    // rather than narrow it.
    for (const char* input : {"SUBSTITUI", "diagnóstico", "Alzheimer", "tratamento?Não"}) {
        search.Pesquisa(input);
        EXPECT_TRUE(driver().find("Ajuda/Saude/Pergunta")) << input;
        EXPECT_FALSE(driver().find("Ajuda/Tempo/Pergunta")) << input;
    }
    search.Pesquisa("");
    EXPECT_TRUE(search.hidden->isEmpty());

    // Typing into the field, instead of calling Pesquisa, also covers the link from the keyboard
    // to the filter.
    driver().tap("faqSearch");
    driver().type("xyzzy");
    EXPECT_TRUE(driver().find("faqNothingFound"));
}

TEST_F(Faq, AnAnswerOpensAndItsButtonReplaysTheHubTour) {
    define("Home");
    EXPECT_FALSE(driver().find("Ajuda/Tutorial/Resposta"));
    scrollAndTap("Ajuda/Tutorial/Pergunta");
    EXPECT_TRUE(driver().find("Ajuda/Tutorial/Resposta"));
    driver().tap("replayTourButton");
    awaitScene("Home", 0.1);
    EXPECT_EQ(preferences().getInt("TocarTutorialHub"), 1);
}

}  // namespace

}  // namespace solvira
