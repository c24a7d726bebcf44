/*
 * Reads the FAQ file into categories and their questions, all of it in the constructor.
 */
#include "core/help/MenuHelpPerguntasSO.h"

#include "engine/Table.h"

namespace solvira {

MenuHelpPerguntasSO::Pergunta MenuHelpPerguntasSO::Pergunta::read(const TableValue& row) {
    // The values must keep the order of the struct's fields: two swapped texts would still
    // compile.
    return {row["pergunta"], row["resposta"], row["palavrasChave"], row["possuiBotao"]};
}

MenuHelpPerguntasSO::Categoria MenuHelpPerguntasSO::Categoria::read(const TableValue& row) {
    return {row["nomeCategoria"], row["perguntas"].list<Pergunta>()};
}

MenuHelpPerguntasSO::MenuHelpPerguntasSO()
    : categorias(TableValue::load("core/faq.json")["categorias"].list<Categoria>()) {}

}  // namespace solvira
