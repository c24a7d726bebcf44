#pragma once

#include "core/popups/AvaliarAppPopupSO.h"
#include "engine/Component.h"

namespace solvira {

/// Invites a regular player to rate the app, after the daily mood question.
class AvaliarAppPopup : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, asking, false)

public:
    /// The answer to the mood question, 1 to 5; src/app passes it on.
    static inline StaticEvent<int> moodChosen;

    bool PodePerguntar() const;
    void PedirParaAvaliar();
    /// Opens the review flow. Whatever comes of it, the player is never asked again.
    Q_INVOKABLE void AvaliarApp();
    Q_INVOKABLE void dismiss() { asking = false; }

protected:
    void onEnable() override { listen(moodChosen, &AvaliarAppPopup::EscolheuArousal); }
    void onStart() override;

private:
    void EscolheuArousal(int humor);

    AvaliarAppPopupSO::Progress atStart_;
};

}  // namespace solvira
