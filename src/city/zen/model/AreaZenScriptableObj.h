#pragma once

#include <QRectF>
#include <QStringList>
#include <vector>

#include "city/zen/model/AreaZenRecurso.h"

namespace solvira {

enum class AreaZenNomeCategoria { Animais = 0, Plantas = 1, Objetos = 2, Outro = 3 };

/// "Animais", "Plantas", ...
QString categoryName(AreaZenNomeCategoria categoria);

/// One decoration.
struct AreaZenObjeto {
    QString nomeFrase;
    QStringList modelos;  ///< One picture per level.

    int highestLevel() const { return static_cast<int>(modelos.size()) - 1; }
    /// The picture of the nearest level that exists.
    QString modelo(int nivel) const;

    static AreaZenObjeto read(const TableValue& row);
};

/// A decoration type. Its decorations are named by their position, and share the costs.
struct AreaZenObjetoSO {
    QString tipoObj;
    QString nomeAreaFrase;
    QString lixo;  ///< The picture of a littered slot.
    std::vector<AreaZenObjeto> objetos;
    std::vector<Cost> custoRecursos;  ///< Per level, the cost of reaching it; level 0 is the price.
    Cost custoLimpar;

    bool has(int decoracao) const { return decoracao >= 0 && decoracao < std::ssize(objetos); }

    static AreaZenObjetoSO read(const TableValue& row);
};

/// The types that are offered under a category.
struct AreaZenObjetosCategoria {
    AreaZenNomeCategoria nomeCategoria;
    QStringList objetos;

    static AreaZenObjetosCategoria read(const TableValue& row);
};

/// What a scene offers for its slots that are not fixed.
struct AreaZenCategoria {
    QString nomeLimparAreaFrase;
    std::vector<AreaZenObjetosCategoria> categoriasEscolher;

    static AreaZenCategoria read(const TableValue& row);
};

struct AreaZenCategorias {
    AreaZenNomeCategoria nomeCategoria;
    QString spriteCategoria;

    static AreaZenCategorias read(const TableValue& row);
};

struct AreaZenSlot {
    QString tipoObj;
    bool fixo = false;    ///< Takes only decorations of its own type.
    QRectF frame;         ///< On the scene's background.
    QString modeloVazio;  ///< Replaces the catalogue's `areaVazia`.

    static AreaZenSlot read(const TableValue& row);
};

struct AreaZenCena {
    QString nomeArea;  ///< The key of its save record; for an event scene, the event's name.
    QString tituloFrase;
    QString iconeCena;
    QString cena;  ///< The scene to load.
    bool evento = false;
    QString fundoSujo;
    QString fundoLimpo;
    QStringList contadores;          ///< The kinds of resource that it counts on screen.
    std::vector<AreaZenSlot> areas;  ///< In the order that saves hold.
    AreaZenCategoria categoria;

    static AreaZenCena read(const TableValue& row);
};

/// The catalogue of scenes and decorations, data/zen/catalogue.json.
struct AreaZenScriptableObj {
    static constexpr const char* kQuintal = "Quintal";

    static const AreaZenScriptableObj& instance();

    AreaZenScriptableObj();

    /// The scene with that area name, or null.
    const AreaZenCena* GetAreaZenCena(const QString& area) const;
    /// The type of that name, or null.
    const AreaZenObjetoSO* GetTipo(const QString& tipo) const;
    /// The cost of reaching a level; empty when there is no such type or level.
    Cost GetAllResources(const QString& tipo, int nivel) const;
    /// Every slot is cleaned at the first type's price.
    const Cost& cleaningCost() const { return categorias.front().custoLimpar; }
    QString categoryIcon(AreaZenNomeCategoria categoria) const;

    int numeroDecoracaoDesbloqueioHub = 3;
    QString areaVazia;
    std::vector<AreaZenCena> cenas;
    std::vector<AreaZenCategorias> categs;
    std::vector<AreaZenObjetoSO> categorias;
};

}  // namespace solvira
