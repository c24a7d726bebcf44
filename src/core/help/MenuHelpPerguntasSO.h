#pragma once

#include <QString>
#include <vector>

namespace solvira {

class TableValue;

/// The FAQ's questions (data/core/faq.json). Every text is a phrase key.
struct MenuHelpPerguntasSO {
    struct Pergunta {
        QString pergunta;
        QString resposta;
        QString palavrasChave;
        bool possuiBotao;  ///< The answer ends with the button that replays the hub's introduction.

        static Pergunta read(const TableValue& row);
    };
    struct Categoria {
        QString nomeCategoria;
        std::vector<Pergunta> perguntas;

        static Categoria read(const TableValue& row);
    };

    MenuHelpPerguntasSO();

    std::vector<Categoria> categorias;
};

}  // namespace solvira
