#include "social/tree/save/ArvorePeople.h"

#include <set>

#include "core/save/RecordJson.h"

namespace solvira {

void storedFields(Person& person, auto field) {
    field("id", person.id);
    field("name", person.name);
    field("photo", person.photo);
    field("photoPath", person.photoPath);
    field("peso", person.peso);
    field("parentesco", person.parentesco);
    field("saude", person.saude);
    field("data", person.data);
    field("conjuge", person.conjuge);
    field("pais", person.pais);
    field("filhos", person.filhos);
}

void storedFields(ArvorePeople& tree, auto field) {
    field("isNew", tree.isNew);
    field("pessoas", tree.pessoas);
    field("mainPessoaID", tree.mainPessoaID);
    field("timestamp", tree.timestamp);
}

namespace {

void dropDamage(ArvorePeople& tree) {
    std::set<int> ids;
    std::erase_if(tree.pessoas, [&](const Person& person) { return person.id < 0 || !ids.insert(person.id).second; });
    for (Person& person : tree.pessoas) {
        std::set<int> linked{person.id};
        const auto isUnusable = [&](int id) { return !ids.contains(id) || !linked.insert(id).second; };
        std::erase_if(person.pais, isUnusable);
        std::erase_if(person.filhos, isUnusable);
        const Person* spouse = tree.getPessoa(person.conjuge);
        if (!spouse || spouse == &person || spouse->conjuge != person.id) person.conjuge = Person::kNobody;
    }
}

}  // namespace

Person* ArvorePeople::getPessoa(int id) {
    return const_cast<Person*>(std::as_const(*this).getPessoa(id));
}

const Person* ArvorePeople::getPessoa(int id) const {
    const auto found = std::ranges::find(pessoas, id, &Person::id);
    return found == pessoas.end() ? nullptr : &*found;
}

bool ArvorePeople::hasPlayer() const {
    const Person* player = getPessoa(Person::kPlayerId);
    return player && player->parentesco == relation::kPlayer;
}

std::optional<ArvorePeople> ArvorePeople::fromJson(const QString& json) {
    const std::optional<Json> record = parseRecord(json);
    if (!record) return std::nullopt;
    ArvorePeople tree;
    readRecord(*record, tree);
    logMistyped("The family tree", *record, writeRecord(tree));
    dropDamage(tree);
    return tree;
}

QString ArvorePeople::toJson() const {
    return indentedJson(writeRecord(*this));
}

}  // namespace solvira
