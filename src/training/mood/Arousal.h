#pragma once

#include <QVariantList>

#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// Asks once a day, on arrival at the hub, how the player feels, and answers with a kind word.
class Arousal : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The hub tutorial's flowchart. While its "TutState" is above 0 the question gives way for the day.
    REF(solvira::Flowchart, flowchart)
    /// Asks at every visit.
    STATE(bool, testes)
    /// The question is shown.
    STATE(bool, arousalScale)
    /// The five moods, each a `moodLook`.
    STATE(QVariantList, toggles)
    /// The mood that is selected; 0 for none.
    STATE(int, chosen)
    STATE(bool, popupMessage)
    STATE(QString, mensagemTxt)
    STATE(QString, messagePicture)

public:
    /// With the mood, from 1 (very well) to 5.
    static inline StaticEvent<int> OnArousalChoose;

    /// The confirm button; nothing happens without a selected mood.
    Q_INVOKABLE void ArousalChooseToggle();
    Q_INVOKABLE void SkipAnswer();
    Q_INVOKABLE void FecharPopup();

    /// The question is over or was not due: the hub's tutorial may go on.
    Q_SIGNAL void tutorial();

protected:
    void onAwake() override;
    void onStart() override;

private:
    static bool CheckPodePerguntar();
    void activeArousal();
    void ArousalChoose(int mood);
    void PopupMensagem(int messageSet);
};

}  // namespace solvira
