/*
 * Reads a JSON list of medications and hands it to the scene as a list of maps. A file that cannot
 * be opened or parsed is logged and gives an empty list.
 */
#include "city/house/Leitor_Remedio.h"

#include <QFile>

#include "engine/Content.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace solvira {

namespace {

// Gives text for any kind of value: a string as it is, a number such as 789 as "789", and a
// missing key or null as empty text. A row that is no object has no keys, so it gives empty text
// too.
QString textAt(const Json& row, const char* key) {
    const auto found = row.find(key);
    if (found == row.end() || found->is_null()) return {};
    return found->is_string() ? found->get<QString>() : QString::fromStdString(found->dump());
}

}  // namespace

void RemedyCollection::loadFromFile() {
    QFile file(contentPath("house/remedios.json"));
    if (!file.open(QIODevice::ReadOnly)) return logError("Could not find remedios.json to load data.");
    loadFromJson(file.readAll());
}

void RemedyCollection::loadFromJson(const QByteArray& text) {
    // Cleared before parsing, so that a failed load leaves no rows of an earlier one.
    remedies.clear();
    // With exceptions switched off, malformed text yields a discarded value instead of a throw,
    // hence the check that follows.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return logError("remedios.json is not valid JSON.");
    const auto list = root.find("remedios");
    if (list == root.end() || !list->is_array()) return;
    for (const Json& row : *list) remedies.push_back({textAt(row, "nome"), textAt(row, "barcode")});
}

void Leitor_Remedio::onStart() {
    RemedyCollection collection;
    collection.loadFromFile();
    QVariantList rows;
    for (const Remedy& remedy : collection.remedies)
        rows << QVariantMap{{"nome", remedy.nome}, {"barcode", remedy.barcode}};
    remedios = rows;
}

}  // namespace solvira
