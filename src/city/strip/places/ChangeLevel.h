#pragma once

#include "core/accounts/TratativasOffline.h"
#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"
#include "training/level/coins/MoedasHandler.h"

namespace solvira {

/// A place button of the hub or the city: it leads to a scene, and a lockable one has to be bought first.
class ChangeLevel : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, nextLevel, "Home")
    /// Where `verificarCriacao` leads when `criou` is 1.
    STATE(QString, logou)
    STATE(int, criou)
    /// The scene's tutorial. Nothing is sold while its "TutState" is above 0.
    REF(solvira::Flowchart, flowchart)
    /// The unlock panel.
    REF(solvira::MoedasHandler, desbloquearObj)
    /// Explains why the cafeteria does not open.
    REF(solvira::TratativasOffline, offline)
    /// The balance at creation. Bind it in a scene where coins come and go.
    STATE(int, saldoCarteira)
    STATE(bool, bloqueavel)
    STATE(bool, desbloqueado)

    /// The lock is shown.
    STATE(bool, bloqueadoObj)
    /// The place is locked and the wallet does not cover it.
    STATE(bool, semSaldoButton)
    /// The phrase of the start button.
    STATE(QString, iniciarText, "Acoes/Iniciar")
    /// How many blocks wide the pixelating exit has made the screen, for a `PixelExit`; 0 until it runs.
    STATE(int, blockCount)

    Q_PROPERTY(int price READ price CONSTANT)

public:
    ChangeLevel();

    /// The coins that unlock a place.
    static int price() { return 30; }

    /// The place's main action: offers a locked place for sale, and enters any other with the fade.
    Q_INVOKABLE void clickAnimado();
    /// Enters at once.
    Q_INVOKABLE void click();
    /// Enters once the screen has dissolved into blocks.
    Q_INVOKABLE void clickPixel();
    Q_INVOKABLE void clickGatinhos();
    /// Opens the kittens' description; coming from the city's tutorial, at their first level.
    Q_INVOKABLE void clickGatinhosTransicao();
    Q_INVOKABLE void verificarCriacao();
    Q_INVOKABLE void ButtonVideoAd(const QString& nextScene) { nextLevel = nextScene; }
    Q_INVOKABLE void Desbloqueado() { desbloqueado = true; }

protected:
    void onAwake() override;
    void onDestroy() override;

private:
    bool isLocked() const { return bloqueavel && !desbloqueado; }
    void UpdateText();
    Routine pixelate();
};

}  // namespace solvira
