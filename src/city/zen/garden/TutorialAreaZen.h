#pragma once

#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// Starts the garden's first-visit tutorial, and remembers how far the player got.
class TutorialAreaZen : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchartTutorial)
    /// Only the slot that the guide points at takes taps.
    STATE(bool, bgTut3)
    STATE(bool, dialogAtTop)
    /// Made for the player's call for help, after the tutorial was done: it plays again at once.
    STATE(bool, replay)

public:
    static constexpr const char* kOnboardingKey = "OnboardingAreaZen";
    static constexpr const char* kIconsKey = "TutorialAreaZen";
    static constexpr const char* kGiftKey = "PresenteAreaZen";

    /// Whether a visit to the garden starts with some of the tutorial: until then, nothing asks for it to be made.
    static bool due();

    Q_INVOKABLE void StartTutorial() { flowchartTutorial->send("StartTutorial"); }
    Q_INVOKABLE void EntendiBtn01() { flowchartTutorial->send("MostraIcones"); }
    Q_INVOKABLE void PularTutorial();
    /// Plays the tutorial again; before the starter gift, by loading the garden anew.
    Q_INVOKABLE void BtnAjuda();
    Q_INVOKABLE void DesejaLimpar() { bgTut3 = false; }
    /// The player is leaving the garden.
    Q_INVOKABLE void Voltar();
    /// Marks the tutorial as done, provided that the starter gift was taken.
    Q_INVOKABLE void FinalizaOnboarding();
    /// Loads the garden anew, provided that the starter gift was taken.
    Q_INVOKABLE void recarregareCena();
    Q_INVOKABLE void PosBaixo() { dialogAtTop = false; }
    Q_INVOKABLE void PosCima() { dialogAtTop = true; }

protected:
    void onEnable() override;
    void onStart() override;
};

}  // namespace solvira
