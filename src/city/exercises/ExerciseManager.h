#pragma once

#include "city/exercises/GuidedActivity.h"
#include "engine/Stopwatch.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// The life of a physical exercise. Its flowchart speaks and paces the steps, and calls the operations here.
class ExerciseManager : public solvira::GuidedActivity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base class")
    REF(solvira::Flowchart, flowchart)
    /// The front camera may show the player beside the figure.
    STATE(bool, cameraFrontal, true)

public:
    /// The start button.
    Q_INVOKABLE void TaskOnClick();
    /// Fills the time bar, and shows or hides it.
    Q_INVOKABLE void AtivaTempo(bool state);
    Q_INVOKABLE void AtivaCamera(bool state) { cameraFrontal = state; }

protected:
    using GuidedActivity::GuidedActivity;

    void onStart() override;
    void onFixedUpdate() override;
    /// While the time bar runs down. The exercise's own length is read off the clock.
    bool needsFrames() const override { return tempo >= 0; }
    virtual void onExerciseStarted() {}
    /// Reports and pays, once.
    void finishExercise();

private:
    Stopwatch tempoExercicio;
};

}  // namespace solvira
