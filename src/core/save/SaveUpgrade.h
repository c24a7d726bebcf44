#pragma once

#include <QStringList>

#include "core/save/AppVersion.h"

namespace solvira {

struct GamesWrapper;

/// The steps that carry the data of earlier app versions, from the legacy records and the preference store, into
/// today's records. They only mark what they change: writing the container is up to its owner.
class SaveUpgrade {
public:
    explicit SaveUpgrade(GamesWrapper& save) : save_(save) {}

    /// Runs the steps that are due. They test the version of the running app, not that of the save.
    void patch(const Version& app = intVersion());

    /// The decoration types of a zen scene, one per area; empty for any scene but "Quintal".
    static QStringList getObjectsAreaZen(const QString& nomeArea);

private:
    void patchCorrida();
    void patchMercado();
    void patchJardim();
    void patchGatinhos();
    void patchOrigami();
    void patchMoedas();
    void patchPersonagem();
    void patchRemocaoDados();
    void patchHumor();
    void patchRemocaoDadosArvore();
    void patchPrefs();
    void patchChallengePrefs();
    void patchOnboardingPrefs();
    void patchRecursos();
    void patchAreaZen();
    void patchPrefs2();

    GamesWrapper& save_;
};

}  // namespace solvira
