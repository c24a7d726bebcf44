#pragma once

#include "engine/Component.h"

namespace solvira {

/// What the exercises and the meditation share: a time bar, a screen that stays awake, and a result that pays coins.
class GuidedActivity : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base class")
    /// The time bar's full time, in seconds.
    STATE(double, tempoMax, 60)
    STATE(bool, timeBarShown)
    /// From -1 at the start to 0 at the end.
    STATE(double, timeBarValue, -1)
    /// Between the start and the result.
    STATE(bool, underWay)
    /// The result panel is shown.
    STATE(bool, gameOver)
    STATE(QString, moedasGameOverTxt)

public:
    static constexpr int moedas_passouFase = 2;

protected:
    /// `name` goes into the analytics events.
    explicit GuidedActivity(QString name) : name_(std::move(name)) {}

    void onStart() override;
    void onDestroy() override;

    /// Takes one fixed step off the time bar.
    void countDown();
    /// Shows the result panel in place of the time bar, and pays.
    void showResult();
    QString completionEvent() const { return "exercicios_COMPLETE_" + name_; }

    /// What is left of the time bar.
    double tempo = 0;

private:
    QString name_;
};

}  // namespace solvira
