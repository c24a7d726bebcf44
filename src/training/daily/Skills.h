#pragma once

#include <QString>
#include <array>

#include "core/save/records/DadosTreinoData.h"

namespace solvira {

inline constexpr std::array kSkills{Habilidades::Raciocinio, Habilidades::Atencao, Habilidades::Memoria,
                                    Habilidades::Velocidade};

/// The top of a bar that shows a training score.
inline constexpr int kPontuacaoMaxima = 1500;

/// "Atencao": the skill as tables and phrase keys spell it.
QString skillName(Habilidades habilidade);
/// The key of its name in the phrase table.
QString skillPhrase(Habilidades habilidade);
/// "Atenção": the skill as a game names it to the end-of-training screen.
QString skillText(Habilidades habilidade);
/// The skill that a game calls "Atenção"; speed for a text that names none.
Habilidades skillOfText(const QString& text);

}  // namespace solvira
