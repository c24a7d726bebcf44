#pragma once

#include "games/puzzles/race/CorridaGameManager.h"
#include "games/puzzles/race/track/CorridaCountdown.h"

namespace solvira {

/// What the race's flowchart can do to the scene before the lap, and the way into the lap.
class TutorialCorrida : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::CorridaGameManager, corridaManager)
    REF(solvira::CorridaCountdown, textCountDown)

    /// The tutorial is on: the scenery is dimmed.
    STATE(bool, fundoTutorial)
    /// The clock shows.
    STATE(bool, tempoObj, true)
    /// What would distract from the tutorial is hidden.
    STATE(bool, ocultarObjs)
    STATE(bool, botoesDesativados)
    /// The letter of the key that the hand points at, as a capital; empty for none.
    STATE(QString, indicadorUI)
    /// The hand points at the shift key.
    STATE(bool, shiftIndicator)
    STATE(bool, skipTutorial)
    STATE(bool, canHideWord)

public:
    Q_INVOKABLE void InicioTutorial() { setRunning(true); }
    Q_INVOKABLE void FimTutorial() { setRunning(false); }
    Q_INVOKABLE void clickSkipTutorial();
    Q_INVOKABLE void setTutorial(bool activate) { skipTutorial = activate; }

    /// Shows the keyboard and the countdown, at whose end the lap starts.
    Q_INVOKABLE void activeCountDown();
    Q_INVOKABLE void startLap();

    Q_INVOKABLE void showWord() { corridaManager->showWordTutorial(); }
    Q_INVOKABLE void hideWord();
    Q_INVOKABLE void setHideWord(bool active) { canHideWord = active; }

    Q_INVOKABLE void activateKeyboard(bool activate) { corridaManager->virtualKeyboard->toggleKeyboard(activate); }
    Q_INVOKABLE void DesativarObjs(bool enable) { ocultarObjs = !enable; }
    Q_INVOKABLE void desativarBotoes(bool estado) { botoesDesativados = estado; }
    Q_INVOKABLE void MostraTempo(bool enable) { tempoObj = enable; }

    /// Points at the key of the practice letter.
    Q_INVOKABLE void MostrarTeclaApertar() { indicadorUI = corridaManager->nextWord->toUpper(); }
    Q_INVOKABLE void ToggleShiftIndicator(bool enable) { shiftIndicator = enable; }
    Q_INVOKABLE void DesativarIndicadores();

    /// Freezes the run and the scenery for 0, and resumes them for 1.
    Q_INVOKABLE void pararJogo(int estado);
    Q_INVOKABLE void atualizaEstadoTutorial(bool estado);
    Q_INVOKABLE void pausarSpawnObstaculos(bool estado);

private:
    void setRunning(bool running);
};

}  // namespace solvira
