/*
 * Sorts product ids onto the market's shelves by prefix and turns them into names and pictures.
 * The catalogue is built once from JSON by joining each shelf's prefix to its base names, so ids
 * and the order of `kShelves` must stay in step. Lookups for display go through one fallback, so
 * an unknown id still gets a usable name and picture.
 */
#include "games/walking/market/rules/Shelves.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Table.h"
#include "engine/text/Phrases.h"

namespace solvira {
namespace {

template <class Test>
int firstShelfThat(Test test) {
    const auto found = std::ranges::find_if(kShelves, test);
    return found == kShelves.end() ? kNoShelf : static_cast<int>(found - kShelves.begin());
}

QString knownOrJuice(const QString& productId) {
    return table<MercadoWrapper>().has(productId) ? productId : "geladeira_suco";
}

}  // namespace

int shelfOf(const QString& productId) {
    return firstShelfThat([&](const Shelf& shelf) { return productId.startsWith(shelf.prefix); });
}

int shelfNamed(const QString& name) {
    return firstShelfThat([&](const Shelf& shelf) { return name == shelf.name; });
}

MercadoWrapper::MercadoWrapper() {
    try {
        const TableValue shelves = TableValue::load("market/JsonMercado.json")["mercado"];
        for (std::size_t i = 0; i < kShelves.size(); ++i) {
            for (const QString& baseName : shelves[kShelves[i].field].as<QStringList>())
                mercado[i].append(kShelves[i].prefix + baseName);
        }
    } catch (const ContentError& error) {
        // Shelves read before the error are dropped too, so the catalogue is either whole or
        // empty.
        mercado = {};
        logError(QString("File not found: %1").arg(error.what()));
    }
}

bool MercadoWrapper::has(const QString& productId) const {
    const int shelf = shelfOf(productId);
    // The shelf test must come first, as `kNoShelf` is -1 and cannot index `mercado`.
    return shelf != kNoShelf && mercado[shelf].contains(productId);
}

QString gambiarraPraPegarNomes(const QString& productId) {
    // "hortifruti_tomate" becomes "tomate", then the phrase key ending in "Tomate"; "bife" has a
    // key of its own.
    const QString baseName = knownOrJuice(productId).section('_', 1);
    const QString name = baseName == "bife" ? "Carne" : baseName.left(1).toUpper() + baseName.mid(1);
    return phrase("Jogos/Mercado/Produtos/" + name);
}

QString productPicture(const QString& productId) {
    return "market/art/products/" + knownOrJuice(productId);
}

}  // namespace solvira
