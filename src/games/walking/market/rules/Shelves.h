#pragma once

#include <QStringList>
#include <array>

namespace solvira {

struct Shelf {
    /// The name of its place on the floor.
    const char* name;
    /// Begins the id of each of its products.
    const char* prefix;
    /// Its field in the catalogue.
    const char* field;
};

inline constexpr std::array<Shelf, 4> kShelves{{
    {"Horti-frutti", "hortifruti_", "HortiFruti"},
    {"Geladeira", "geladeira_", "Geladeira"},
    {"Mercearia", "mercearia_", "Mercearia"},
    {"Higiene", "higiene_", "Higiene"},
}};
inline constexpr int kProductsPerShelf = 9;
inline constexpr int kNoShelf = -1;

inline constexpr auto kCheckout = "Caixa";
/// The whole list of level 1.
inline constexpr auto kFirstProduct = "hortifruti_tomate";

/// The index in `kShelves` of a product's shelf, or `kNoShelf`.
int shelfOf(const QString& productId);
int shelfNamed(const QString& name);

/// The catalogue, data/market/JsonMercado.json. It is empty when that file cannot be read.
struct MercadoWrapper {
    MercadoWrapper();

    bool has(const QString& productId) const;

    /// The product ids of each shelf.
    std::array<QStringList, kShelves.size()> mercado;
};

/// A product's name in the player's language; an unknown id gets the juice's.
QString gambiarraPraPegarNomes(const QString& productId);
QString productPicture(const QString& productId);

}  // namespace solvira
