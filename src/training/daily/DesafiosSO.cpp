/*
 * Loads the challenge table from its JSON file and answers questions about its rows. `kTypes` ties
 * each type to the name under which the data and the day's slots know it; whether a type is a game
 * is then settled by looking that name up in the game catalog. Rows are checked while they load,
 * so the lookup by index can rely on them. The slots point into these rows, so the list must not
 * be resized after loading.
 */
#include "training/daily/DesafiosSO.h"

#include <algorithm>

#include "engine/Table.h"
#include "training/daily/Skills.h"
#include "training/difficulty/DificuldadeSO.h"
#include "training/difficulty/Nivel.h"
#include "training/level/GameCatalog.h"

namespace solvira {
namespace {

struct TypeInfo {
    ChallengeType type = ChallengeType::None;
    const char* name = "";
    const char* scene = "";  ///< of an activity; the games' scenes are in the game catalog
};

// A game needs only its type and name here. The name must be one the game catalog finds, or the
// type is taken for an activity without a scene.
constexpr TypeInfo kTypes[] = {
    {ChallengeType::Gatinhos, "Gatinhos"},
    {ChallengeType::Mercado, "Mercado"},
    {ChallengeType::Corrida, "Corrida"},
    {ChallengeType::Jardim, "Jardim"},
    {ChallengeType::Origami, "Origami"},
    {ChallengeType::Imas, "Imas"},
    {ChallengeType::Rostos, "Rostos"},
    {ChallengeType::Contador, "Contador"},
    {ChallengeType::Arvore, "Arvore", "DescricaoArvore"},
    {ChallengeType::Personagem, "Personagem", "CustomizacaoPers"},
    {ChallengeType::Cafeteria, "Cafeteria", "Cafeteria"},
};

// A type missing from the list, `None` among them, gets empty texts, which is how `typeName()`
// comes to be empty.
TypeInfo infoOf(ChallengeType type) {
    const auto found = std::ranges::find(kTypes, type, &TypeInfo::type);
    return found != std::end(kTypes) ? *found : TypeInfo{};
}

Habilidades readSkill(const TableValue& value) {
    const auto found = std::ranges::find(kSkills, value.as<QString>(), skillName);
    // Relies on `fail()` not returning, since there is no skill to read after it.
    if (found == kSkills.end()) value.fail("is not a skill");
    return *found;
}

DesafiosClass readRow(const TableValue& value) {
    DesafiosClass row;
    row.id = value["id"];
    row.challengeType = challengeTypeNamed(value["challengeType"]);
    if (row.challengeType == ChallengeType::None) value["challengeType"].fail("is not a challenge that has a scene");
    row.challengeName = value["challengeName"].as<QString>();
    row.challengeDescription = value["challengeDescription"].as<QString>();
    row.habilidade = readSkill(value["habilidade"]);
    row.icon = value["icon"].as<QString>();
    row.iconColor = QColor(value["iconColor"].as<QString>());
    const TableValue rounds = value["progressTarget"];
    row.progressTarget = {rounds["facil"], rounds["medio"], rounds["dificil"]};
    row.blocked = value["blocked"];
    return row;
}

struct LoadedTable : DesafiosSO {
    LoadedTable() {
        const TableValue root = TableValue::load("daily/challenges.json");
        dailyChallengeNumber = root["dailyChallengeNumber"];
        minRecompensaMoedasTreino = root["minRecompensaMoedasTreino"];
        maxRecompensaMoedasTreino = root["maxRecompensaMoedasTreino"];
        for (const TableValue& value : root["desafios"].items()) {
            desafios.push_back(readRow(value));
            // Checked after the push: the third row sees a size of 3 and must have id 2. `row()`
            // uses the id as an index.
            if (desafios.back().id != std::ssize(desafios) - 1) value["id"].fail("must equal the row's index");
        }
        // The first run needs two rows, and a set cannot hold more challenges than the table has
        // rows.
        if (dailyChallengeNumber < kFirstRunChallenges || dailyChallengeNumber > std::ssize(desafios)) {
            root["dailyChallengeNumber"].fail("must lie between 2 and the number of rows");
        }
    }
};

}  // namespace

bool DesafiosClass::isGame() const {
    return findGame(typeName()) != nullptr;
}

QString DesafiosClass::typeName() const {
    return infoOf(challengeType).name;
}

QString DesafiosClass::sceneToGo() const {
    const GameInfo* game = findGame(typeName());
    return game ? game->descriptionScene() : infoOf(challengeType).scene;
}

// A trial game that starts from level 0 opens the scene of level 1, since the clamp works from 1
// to `kLastLevel`. A game without levels also counts as level 1.
QString DesafiosClass::gameSceneToGo() const {
    const GameInfo* game = findGame(typeName());
    if (!game) return sceneToGo();
    const DificuldadesClass* levels = DificuldadeSO::instance().find(game->id);
    return game->sceneOfLevel(std::clamp(levels ? levels->dificuldade : 1, 1, kLastLevel));
}

QString DesafiosClass::skillLabel() const {
    return isGame() ? skillPhrase(habilidade) : QString();
}

DesafiosSO& DesafiosSO::instance() {
    return service<LoadedTable>();
}

DesafiosClass* DesafiosSO::find(ChallengeType type) {
    const auto found = std::ranges::find(desafios, type, &DesafiosClass::challengeType);
    return found != desafios.end() ? &*found : nullptr;
}

// The id can come from the preferences, so an index outside the table gives null.
DesafiosClass* DesafiosSO::row(int id) {
    return id >= 0 && id < std::ssize(desafios) ? &desafios[id] : nullptr;
}

ChallengeType challengeTypeNamed(const QString& name) {
    const auto found = std::ranges::find_if(kTypes, [&](const TypeInfo& info) { return name == info.name; });
    return found != std::end(kTypes) ? found->type : ChallengeType::None;
}

}  // namespace solvira
