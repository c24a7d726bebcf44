#pragma once

#include <QUrl>

#include "training/level/results/RoundEndScreen.h"

namespace solvira {

class SeasonalEventLoader;
struct LevelResult;

/// The end-of-level screens of every game: win, new record, loss and finished tier.
class GameOverGeneral : public solvira::RoundEndScreen {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds in which the play field stays in view before a win or a loss is shown.
    STATE(double, resultDelay)

    STATE(bool, completeObj)
    STATE(bool, novoRecordObj)
    STATE(bool, pontuacaoObj)
    STATE(bool, failObj)
    STATE(bool, venceuNivelObj)

    STATE(int, estrelas)
    STATE(QString, tituloFrase)
    STATE(QString, frase)
    STATE(int, pontos)
    STATE(int, record)
    /// The points shown are the new record.
    STATE(bool, recordBeaten)
    STATE(QString, proximaFase)
    STATE(QString, nivelTxt)
    /// The next level lies beyond 36.
    STATE(bool, modoInfinito)

    /// The item that shows an event resource, once one drops.
    STATE(QUrl, recursoEvento)
    /// The button that offers a photo, in the games that have one.
    STATE(QUrl, photoButton)

protected:
    void onEnable() override;
    ChallengeType GetChallengeType() const override;
    int slotsSeen() const override;
    void AtivaTelaProgresso() override;

private:
    void afterDelay(std::function<void()> show);
    Routine NovoRecorde(LevelResult result);
    void MostrarParabens(const LevelResult& result);
    void MostrarGameOver();
    void VenceuNivel(QString nivel);
    void VerificarEvento(SeasonalEventLoader& eventoHandler);
};

}  // namespace solvira
