#pragma once

#include "engine/Component.h"

namespace solvira {

/// Spells the loading text into `text` one letter at a time, over and over.
class LoadingText : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(double, time, 0.2)
    STATE(QString, fullText, "CARREGANDO...")
    STATE(QString, text)

protected:
    void onStart() override;
    void onDisable() override { cancelInvokes(); }

private:
    void refreshText();
};

}  // namespace solvira
