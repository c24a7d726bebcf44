/*
 * Reads the zen catalogue from JSON and answers lookups in it. The constructor loads scenes,
 * category icons and decoration types, with the read() functions turning rows into structs, and
 * rejects a catalogue whose parts do not fit together. Other classes rely on those checks: a type
 * that a scene names can be found, and a decoration's levels have a price. The lookups return
 * null, an empty string or an empty cost for what is absent.
 */
#include "city/zen/model/AreaZenScriptableObj.h"

#include <algorithm>

#include "engine/Table.h"

namespace solvira {

namespace {

// readCategory() and categoryName() cast between the position here and the enum, so the order must
// match it.
QStringList categoryNames() {
    return {"Animais", "Plantas", "Objetos", "Outro"};
}

AreaZenNomeCategoria readCategory(const TableValue& value) {
    const auto index = categoryNames().indexOf(value.as<QString>());
    if (index < 0) value.fail("is not a category");
    return static_cast<AreaZenNomeCategoria>(index);
}

// MostrarDecoracoesCategoria() dereferences GetTipo() for the offered types, so they must be
// covered along with the slots' own.
QStringList typesUsedBy(const AreaZenCena& cena) {
    QStringList types;
    for (const AreaZenSlot& slot : cena.areas) types << slot.tipoObj;
    for (const AreaZenObjetosCategoria& offered : cena.categoria.categoriasEscolher) types << offered.objetos;
    return types;
}

}  // namespace

QString categoryName(AreaZenNomeCategoria categoria) {
    return categoryNames().at(static_cast<int>(categoria));
}

QString AreaZenObjeto::modelo(int nivel) const {
    // With three models, a nivel of -1 gives the first and 7 gives the last.
    return modelos[std::clamp(nivel, 0, highestLevel())];
}

AreaZenObjeto AreaZenObjeto::read(const TableValue& row) {
    AreaZenObjeto objeto{row["nomeFrase"], {}};
    const int levels = row["niveis"];
    if (levels < 1) row["niveis"].fail("must be 1 or more");
    for (int level = 0; level < levels; ++level) {
        // A base name of "rosa" with a niveis of 3 gives "rosa-0", "rosa-1" and "rosa-2".
        objeto.modelos << row["modelos"].as<QString>() + '-' + QString::number(level);
    }
    return objeto;
}

AreaZenObjetoSO AreaZenObjetoSO::read(const TableValue& row) {
    AreaZenObjetoSO type{
        row["tipoObj"], row["nomeAreaFrase"], row["lixo"], row["objetos"].list<AreaZenObjeto>(), {}, {}};
    for (const TableValue& level : row["custoRecursos"].items()) type.custoRecursos.push_back(readCost(level));
    if (row.has("custoLimpar")) type.custoLimpar = readCost(row["custoLimpar"]);

    if (type.objetos.empty()) row["objetos"].fail("must list a decoration");
    for (const AreaZenObjeto& objeto : type.objetos) {
        // Three models need three costs; spare costs are allowed. As a decoration has one level or
        // more, custoRecursos cannot end up empty, which front() in AreaZenEscolha::PegarCusto()
        // needs.
        if (objeto.modelos.size() > std::ssize(type.custoRecursos)) row["custoRecursos"].fail("must price every level");
    }
    return type;
}

AreaZenObjetosCategoria AreaZenObjetosCategoria::read(const TableValue& row) {
    return {readCategory(row["nomeCategoria"]), row["objetos"].as<QStringList>()};
}

AreaZenCategoria AreaZenCategoria::read(const TableValue& row) {
    return {row["nomeLimparAreaFrase"], row["categoriasEscolher"].list<AreaZenObjetosCategoria>()};
}

AreaZenCategorias AreaZenCategorias::read(const TableValue& row) {
    return {readCategory(row["nomeCategoria"]), row["spriteCategoria"]};
}

AreaZenSlot AreaZenSlot::read(const TableValue& row) {
    // The slot is a square: size is its side, and at its top left corner.
    const double side = row["size"];
    return {row["tipoObj"], row.valueOr("fixo", false), QRectF(row["at"].as<QPointF>(), QSizeF(side, side)),
            row.valueOr("modeloVazio", QString())};
}

AreaZenCena AreaZenCena::read(const TableValue& row) {
    // Without a fundoSujo, the clean background serves for the littered scene too.
    AreaZenCena cena{.nomeArea = row["nomeArea"],
                     .tituloFrase = row["tituloFrase"],
                     .iconeCena = row["iconeCena"],
                     .cena = row["cena"],
                     .evento = row.valueOr("evento", false),
                     .fundoSujo = row.valueOr("fundoSujo", row["fundoLimpo"].as<QString>()),
                     .fundoLimpo = row["fundoLimpo"],
                     .contadores = row["contadores"].as<QStringList>(),
                     .areas = row["areas"].list<AreaZenSlot>(),
                     .categoria = row.valueOr("categoria", AreaZenCategoria())};
    // A slot that is not fixed gets its types from the categories, so only a scene whose slots are
    // all fixed may go without them.
    if (cena.categoria.categoriasEscolher.empty() && !std::ranges::all_of(cena.areas, &AreaZenSlot::fixo)) {
        row.fail("has a slot that is not fixed, and so needs categories");
    }
    return cena;
}

const AreaZenScriptableObj& AreaZenScriptableObj::instance() {
    return table<AreaZenScriptableObj>();
}

AreaZenScriptableObj::AreaZenScriptableObj() {
    const TableValue file = TableValue::load("zen/catalogue.json");
    // The member's own initial value serves as the default.
    numeroDecoracaoDesbloqueioHub = file.valueOr("numeroDecoracaoDesbloqueioHub", numeroDecoracaoDesbloqueioHub);
    areaVazia = file["areaVazia"].as<QString>();
    cenas = file["cenas"].list<AreaZenCena>();
    categs = file["categs"].list<AreaZenCategorias>();
    categorias = file["categorias"].list<AreaZenObjetoSO>();

    if (categorias.empty()) file["categorias"].fail("must list a type");
    for (const AreaZenCena& cena : cenas) {
        for (const QString& tipo : typesUsedBy(cena)) {
            // Works only after categorias is loaded, as GetTipo() searches it.
            if (!GetTipo(tipo)) file["cenas"].fail("names the unknown type " + tipo);
        }
    }
}

const AreaZenCena* AreaZenScriptableObj::GetAreaZenCena(const QString& area) const {
    const auto found = std::ranges::find(cenas, area, &AreaZenCena::nomeArea);
    return found == cenas.end() ? nullptr : &*found;
}

const AreaZenObjetoSO* AreaZenScriptableObj::GetTipo(const QString& tipo) const {
    // The first match wins if two types share a tipoObj.
    const auto found = std::ranges::find(categorias, tipo, &AreaZenObjetoSO::tipoObj);
    return found == categorias.end() ? nullptr : &*found;
}

Cost AreaZenScriptableObj::GetAllResources(const QString& tipo, int nivel) const {
    const AreaZenObjetoSO* type = GetTipo(tipo);
    // With three prices, nivel 2 is the last; 3 or more gives an empty cost, as does an unknown
    // type.
    return type && nivel >= 0 && nivel < std::ssize(type->custoRecursos) ? type->custoRecursos[nivel] : Cost();
}

QString AreaZenScriptableObj::categoryIcon(AreaZenNomeCategoria categoria) const {
    const auto found = std::ranges::find(categs, categoria, &AreaZenCategorias::nomeCategoria);
    return found == categs.end() ? QString() : found->spriteCategoria;
}

}  // namespace solvira
