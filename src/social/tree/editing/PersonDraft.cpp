/*
 * Carries a person's data from the record into the form and back. fillFrom resets the fields, the
 * form edits them, and applyTo writes them out. A picked photo shows in retrato at once but waits
 * in textureFoto until applyTo stores it.
 */
#include "social/tree/editing/PersonDraft.h"

#include "engine/Table.h"
#include "engine/text/Phrases.h"
#include "platform/PicturePicker.h"
#include "social/tree/save/TreePhotos.h"

namespace solvira {

namespace {

struct HealthTable {
    QStringList items = TableValue::load("tree/health.json")["items"].as<QStringList>();
};

}  // namespace

QStringList PersonDraft::healthItems() const {
    return table<HealthTable>().items;
}

void PersonDraft::fillFrom(const Person& person) {
    name = person.name;
    date = person.data;
    weight = person.peso;
    saude = QStringList(person.saude.begin(), person.saude.end());
    retrato = QVariant(TreePhotos::escolheFoto(person));
    // Otherwise a photo picked in an earlier form would be stored for this person.
    textureFoto = {};
}

bool PersonDraft::applyTo(Person& person) const {
    person.name = tidyName();
    if (!date->isEmpty()) person.data = date;
    if (!weight->isEmpty()) person.peso = weight;
    if (person.isPlayer()) person.saude.assign(saude->begin(), saude->end());
    // The photo comes last, so the fields are written even if storing fails; with no new photo the
    // result is true.
    return textureFoto.isNull() || TreePhotos::store(person, textureFoto);
}

void PersonDraft::setHealthItem(const QString& item, bool on) {
    QStringList ticked = saude;
    // Removing first keeps an item from being listed twice. The sort then restores the table's
    // order, whatever the order of ticking; an item that is not in the table has index -1 and
    // comes first.
    ticked.removeAll(item);
    if (on) ticked << item;
    const QStringList order = healthItems();
    std::stable_sort(ticked.begin(), ticked.end(), [&](const QString& one, const QString& other) {
        return order.indexOf(one) < order.indexOf(other);
    });
    saude = ticked;
}

void PersonDraft::SelecionaAtualizaFoto() {
    service<PicturePicker>().pick(phrase("Arvore/Ficha/Galeria"), this, [this](const QString& path) {
        // An empty path leaves the draft as it was.
        if (path.isEmpty()) return;
        const QImage picked = TreePhotos::load(path);
        if (picked.isNull()) {
            Q_EMIT photoRefused();
            return;
        }
        textureFoto = picked;
        retrato = QVariant(picked);
    });
}

}  // namespace solvira
