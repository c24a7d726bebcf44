#include "training/daily/Skills.h"

namespace solvira {

QString skillName(Habilidades habilidade) {
    static constexpr std::array kNames{"Raciocinio", "Atencao", "Memoria", "Velocidade"};
    return kNames.at(static_cast<size_t>(habilidade));
}

QString skillPhrase(Habilidades habilidade) {
    return "Habilidades/" + skillName(habilidade);
}

Habilidades skillOfText(const QString& text) {
    if (text == "Memória") return Habilidades::Memoria;
    if (text == "Atenção") return Habilidades::Atencao;
    if (text == "Raciocínio") return Habilidades::Raciocinio;
    return Habilidades::Velocidade;
}

}  // namespace solvira
