/*
 * Reads and writes the family tree as JSON and looks up its members. Reading fills a default tree,
 * repairs the ids and links, and then shortens texts. Code that follows links in a tree read this
 * way can rely on that repair.
 */
#include "social/tree/save/ArvorePeople.h"

#include <set>

#include "cloud/FieldBounds.h"
#include "core/save/RecordJson.h"
#include "engine/Log.h"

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
    // The first person with an id stays and later ones go. All ids are collected before any link
    // is checked, since a link may point to someone further on.
    std::erase_if(tree.pessoas, [&](const Person& person) { return person.id < 0 || !ids.insert(person.id).second; });
    for (Person& person : tree.pessoas) {
        // Starts with the person's own id and serves both lists. With members 1, 3 and 4, person 3
        // with parents 1, 3, 1 and children 1, 4 keeps parent 1 and child 4.
        std::set<int> linked{person.id};
        const auto isUnusable = [&](int id) { return !ids.contains(id) || !linked.insert(id).second; };
        std::erase_if(person.pais, isUnusable);
        std::erase_if(person.filhos, isUnusable);
        const Person* spouse = tree.getPessoa(person.conjuge);
        // A marriage must be mutual: if 1 names 2 but 2 names 5, then 1 loses the spouse.
        if (!spouse || spouse == &person || spouse->conjuge != person.id) person.conjuge = Person::kNobody;
    }
}

/// The texts that the form bounds; another device or an older version may have stored longer ones, which would only
/// slow the tree and spill from its cards.
void cutLongTexts(ArvorePeople& tree) {
    const auto cut = [](QString& text, int longest, const char* what, bool clear) {
        if (text.size() <= longest) return;
        logWarning(QString("The family tree: a %1 of %2 characters is %3.")
                       .arg(what)
                       .arg(text.size())
                       .arg(clear ? QString("left out") : QString("cut to %1").arg(longest)));
        clear ? text.clear() : text.truncate(longest);
    };
    for (Person& person : tree.pessoas) {
        cut(person.name, bounds::kTreeNameLength, "name", false);
        cut(person.peso, bounds::kTreeWeightLength, "weight", false);
        // Cleared rather than cut, because a shortened date could read as a different one.
        cut(person.data, bounds::kTreeDateLength, "birth date", true);
    }
}

}  // namespace

Person* ArvorePeople::getPessoa(int id) {
    // The cast is allowed because this object is not const. The pointer leads into the vector, so
    // adding or removing persons can invalidate it.
    return const_cast<Person*>(std::as_const(*this).getPessoa(id));
}

const Person* ArvorePeople::getPessoa(int id) const {
    const auto found = std::ranges::find(pessoas, id, &Person::id);
    return found == pessoas.end() ? nullptr : &*found;
}

bool ArvorePeople::hasPlayer() const {
    const Person* player = getPessoa(Person::kPlayerId);
    // The id alone is not enough; the relation must be the player's as well.
    return player && player->parentesco == relation::kPlayer;
}

std::optional<ArvorePeople> ArvorePeople::fromJson(const QString& json) {
    const std::optional<Json> record = parseRecord(json);
    if (!record) return std::nullopt;
    ArvorePeople tree;
    readRecord(*record, tree);
    // Compared before the repairs, which would otherwise show up as differences from the record.
    logMistyped("The family tree", *record, writeRecord(tree));
    dropDamage(tree);
    cutLongTexts(tree);
    return tree;
}

QString ArvorePeople::toJson() const {
    return indentedJson(writeRecord(*this));
}

}  // namespace solvira
