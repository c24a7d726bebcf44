#pragma once

#include <QQuickItem>

#include "core/menu/FirstRun.h"
#include "engine/Component.h"

namespace solvira {

/// Hides the item that it is declared in while the first run is in progress.
class EsconderNoOnboarding : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onStart() override {
        if (FirstRun::running()) item()->setVisible(false);
    }
};

}  // namespace solvira
