#pragma once

#include "engine/flowchart/Flowchart.h"
#include "social/friends/profile/ListaAmigo.h"

namespace solvira {

/// Walks a new player through the profile, the code, the first friend and the list. It may take several visits.
class CafeteriaTutorial : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchartTutorial)
    REF(solvira::ListaAmigo, listaAmigos)
    /// A notice is on screen; the tutorial goes on after it.
    STATE(bool, held)

public:
    Q_INVOKABLE void IniciarTutorial();
    /// Waits for the profile.
    Q_INVOKABLE void CriarPerfil();
    /// Waits for the first friend.
    Q_INVOKABLE void MostrarCodeContainer();
    /// The list's button was pressed.
    Q_INVOKABLE void MudarTutorialVerlista();
    /// Ends the tutorial for good; also the skip button.
    Q_INVOKABLE void MostrarTituloMensagens();

protected:
    void onEnable() override;
    void onStart() override;
    void onFixedUpdate() override;

private:
    void store(int progress);

    int progress_ = 0;
};

}  // namespace solvira
