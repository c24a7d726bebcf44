/*
 * Turns a skill into its table name, phrase key or display text, and display text back into a
 * skill.
 */
#include "training/daily/Skills.h"

#include <algorithm>

namespace solvira {

// The names must follow the order of the enum, whose value is the index; `at()` throws beyond the
// last.
QString skillName(Habilidades habilidade) {
    static constexpr std::array kNames{"Raciocinio", "Atencao", "Memoria", "Velocidade"};
    return kNames.at(static_cast<size_t>(habilidade));
}

QString skillPhrase(Habilidades habilidade) {
    return "Habilidades/" + skillName(habilidade);
}

QString skillText(Habilidades habilidade) {
    static constexpr std::array kTexts{"Raciocínio", "Atenção", "Memória", "Velocidade"};
    return kTexts.at(static_cast<size_t>(habilidade));
}

Habilidades skillOfText(const QString& text) {
    const auto found = std::ranges::find(kSkills, text, skillText);
    return found != kSkills.end() ? *found : Habilidades::Velocidade;
}

}  // namespace solvira
