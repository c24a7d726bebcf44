/*
 * Translates a look into analytics event names, one for each feature, with the hair or beard
 * colour as a suffix.
 */
#include "city/avatar/customization/ChangeReport.h"

namespace solvira {
namespace {

/// Empty for a colour that analytics has no name for.
QString NomeDaCor(int color) {
    // An index outside the list gives an empty string: 2 is "_ruivo", while 7 adds nothing.
    return QStringList{"_marromclaro", "_marromescuro", "_ruivo", "_amarelo", "_branco", "_lilas", "_vermelho"}.value(
        color);
}

}  // namespace

QStringList changeReport(const Look& look) {
    const auto numbered = [](const char* name, int number) -> QString { return name + QString::number(number); };
    QStringList events{"avatar_custom",
                       look.isMale() ? "avatar_tipo_mas" : "avatar_tipo_fem",
                       "avatar_pele_" + nameOf(look.corPele),
                       numbered("avatar_cabelo", look.numCabelo) + NomeDaCor(look.numColor),
                       numbered("avatar_camisa", look.numCamisa),
                       numbered("avatar_calca", look.numCalca),
                       numbered("avatar_oculos", look.numOculos),
                       numbered("avatar_chapeu", look.numAcessCab)};
    if (look.isMale()) {
        // Number 0 means no beard, so its colour is left out even when one is stored. Beard 3 in
        // colour 2 gives "avatar_barba3_ruivo"; no beard gives "avatar_barba0".
        const QString color = look.numFaceHair > 0 ? NomeDaCor(look.numFaceHairCor) : QString();
        events.append(numbered("avatar_barba", look.numFaceHair) + color);
    }
    return events;
}

}  // namespace solvira
