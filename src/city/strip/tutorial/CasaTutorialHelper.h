#pragma once

#include <optional>

#include "city/strip/BotoesCanvas.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// The practice walk: the player steers to the garden, and then back to the kittens.
class CasaTutorialHelper : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, tutorial)
    REF(solvira::BotoesCanvas, botoesMovimento)
    /// Whether the places can be entered; the kittens' may be freed alone.
    STATE(bool, buttons, true)
    STATE(bool, gatinhos, true)

public:
    /// Walks to a place by itself, with the arrows disabled on the way.
    Q_INVOKABLE void moveTo(int place);
    Q_INVOKABLE void toggleAllInteraction(bool on) { buttons = gatinhos = on; }
    Q_INVOKABLE void toggleGatinhos() { gatinhos = true; }
    /// The kittens' building was pressed.
    Q_INVOKABLE void clickGato();
    Q_INVOKABLE void jumpTutorial();
    Q_INVOKABLE void rewatchTutorial();

protected:
    void onEnable() override { listen(BotoesCanvas::OnHouseMotionEnded, &CasaTutorialHelper::onHouseMotionEnded); }
    void onStart() override;

private:
    int tutState() const { return tutorial->variable("TutState").toInt(); }
    void onHouseMotionEnded(int place);
    static void clearProgress();

    std::optional<int> parteDaCasaAlvo;
};

}  // namespace solvira
