/*
 * Turns a refusal into the words shown for it, one case per kind. The year and day texts alone
 * also name the limit.
 */
#include "social/tree/editing/TreeWarning.h"

#include "core/localization/ZorvelaText.h"
#include "engine/text/Phrases.h"

namespace solvira {

QString TreeWarning::text() const {
    using Avisos = ZorvelaText::Avisos;
    // Joined before the switch and so for each kind, though only two cases append it.
    const QString andLimit = ' ' + phrase("Arvore/Avisos/E") + ' ' + QString::number(limit);
    switch (kind) {
        case colocarNome: return Avisos::aviso_colocarNome();
        case nomeTamanho: return Avisos::aviso_nomeTamanho();
        case nomeExiste: return Avisos::aviso_nomeExiste();
        case adicioneData: return Avisos::aviso_adicioneData();
        case dataIncompleta: return Avisos::aviso_dataIncompleta();
        case dataIncorreta_Incompleta: return Avisos::aviso_dataIncorreta_Incompleta();
        case dataInvalida: return Avisos::aviso_dataInvalida();
        case diaInvalido: return Avisos::aviso_diaInvalido();
        case mesInvalido: return Avisos::aviso_mesInvalido();
        case anoInvalido: return Avisos::aviso_anoInvalido() + andLimit;
        // With a limit of 30 the text goes on with "1", the joining phrase and "30.", so the range
        // starts at the first day.
        case diaDoMesInvalido: return Avisos::aviso_diaDoMesInvalido() + " 1" + andLimit + '.';
        case pais: return Avisos::aviso_pais();
        case conjuge: return Avisos::aviso_conjuge();
        case parentesco: return phrase("Arvore/Avisos/Parentesco");
        case apagarTendoPaiEFillho: return Avisos::aviso_apagarTendoPaiEFillho();
        case apagarComConjuge: return Avisos::aviso_apagarComConjuge();
    }
    // Reached only when the kind holds a value outside the enum.
    return {};
}

}  // namespace solvira
