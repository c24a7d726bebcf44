/*
 * Draws the quiz from the health items in the tree and writes it as JSON under the keys listed
 * here.
 */
#include "social/tree/quiz/QuizWrapper.h"

#include "core/save/RecordJson.h"
#include "engine/Random.h"

namespace solvira {

namespace {
constexpr size_t kMostQuestions = 10;
}

void storedFields(QuizPessoa& person, auto field) {
    field("id", person.id);
    field("nome", person.nome);
}

void storedFields(QuizDado& question, auto field) {
    field("curiosidade", question.curiosidade);
    field("id", question.id);
    field("resp", question.resp);
}

void storedFields(QuizWrapper& quiz, auto field) {
    field("dados", quiz.dados);
    field("game_type", quiz.game_type);
    field("pessoas", quiz.pessoas);
}

QuizWrapper QuizWrapper::fromTree(const ArvorePeople& tree, Random& random) {
    QuizWrapper quiz;
    for (const Person& person : tree.pessoas) {
        quiz.pessoas.push_back({person.id, person.name});
        for (const QString& item : person.saude) {
            // The count so far serves as the number: two items of one person and one of the next
            // get 0, 1 and 2.
            quiz.dados.push_back({item, static_cast<int>(quiz.dados.size()), person.id});
        }
    }
    random.shuffle(quiz.dados);
    // Cutting before the shuffle would always favour the first persons. The minimum keeps three
    // items at three, where a plain resize would add blank questions.
    quiz.dados.resize(std::min(quiz.dados.size(), kMostQuestions));
    return quiz;
}

QString QuizWrapper::toJson() const {
    return QString::fromStdString(writeRecord(*this).dump());
}

}  // namespace solvira
