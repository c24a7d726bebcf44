#pragma once

#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// The short tour of an exercise's screen. It plays until it has once been followed or skipped.
class TutorialHandlerExercicios : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchart)
    /// The preference that is 1 once the tour is done.
    STATE(QString, doneKey)
    STATE(bool, skipTutorial)
    /// Whether the scene's buttons can be pressed.
    STATE(bool, interactable, true)

public:
    /// A button that starts the exercise was pressed.
    Q_INVOKABLE void TaskOnClick();
    Q_INVOKABLE void clickSkipTutorial();
    Q_INVOKABLE void toggleAllInteraction(bool activate) { interactable = activate; }
    Q_INVOKABLE void setTutorial(bool activate);

protected:
    void onEnable() override;
    void onStart() override;
};

}  // namespace solvira
