#pragma once

#include "engine/Component.h"
#include "platform/Preferences.h"

namespace solvira {

/// Remembers its scene as the last place visited when the scene ends.
class ChangeGameID : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, gameID)

protected:
    void onDestroy() override {
        service<Preferences>().setText("gameID", gameID);
        service<Preferences>().save();
    }
};

}  // namespace solvira
