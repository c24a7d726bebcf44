/*
 * Writes the avatar's fields from an ordered list of nine numbers, supplied by a caller or read
 * from the preferences.
 */
#include "core/save/records/PersonagemData.h"

#include "engine/App.h"
#include "platform/Preferences.h"

#include <tuple>

namespace solvira {

void CustomizacaoData::SetCustomizacao(const QString& novoSexo, const QString& corPele, const Items& items) {
    sexo = novoSexo;
    tomPele = corPele;
    // Assigns by position: the names must keep the order of `Items`. A wrong count fails to
    // compile, a wrong order does not.
    std::tie(cabelo, corCabelo, cabeloFacial, corCabeloFacial, camisa, calca, oculos, chapeu, sapato) =
        std::tuple_cat(items);
}

void PersonagemData::SetData(const QString& sexo, const QString& corPele, const CustomizacaoData::Items& items) {
    customizacao.SetCustomizacao(sexo, corPele, items);
    dirty = true;
}

void PersonagemData::copyFromPreferences() {
    const Preferences& prefs = service<Preferences>();
    // A default avatar supplies the fallbacks, so they match those of a new record.
    const CustomizacaoData standard;
    SetData(prefs.getText("sexoPersonagem", standard.sexo), prefs.getText("tomPele", standard.tomPele),
            {prefs.getInt("cabelos", standard.cabelo), prefs.getInt("cabelosCor", standard.corCabelo),
             prefs.getInt("cabeloFacial"), prefs.getInt("corBarba"), prefs.getInt("camisa"), prefs.getInt("calca"),
             prefs.getInt("oculos"), prefs.getInt("AcCabeca"), prefs.getInt("sapatos")});
}

}  // namespace solvira
