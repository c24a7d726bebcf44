#pragma once

#include "engine/Component.h"

namespace solvira {

/// Leads from the loading panel to the onboarding or the hub, and counts accesses and days played.
class LoadingScene : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Where a player who has finished the onboarding goes.
    STATE(QString, proximaCena, "Home")
    /// How much of the wait has passed, from 0 to 1.
    STATE(double, progress)
    /// The phrase of a tip to read meanwhile.
    STATE(QString, tip)

protected:
    void onEnable() override;
    void onStart() override;

private:
    Routine CarregaCena();
    QString SelecionarCena() const;
    void PularCarregamento();

    bool carregarCena_ = false;
};

}  // namespace solvira
