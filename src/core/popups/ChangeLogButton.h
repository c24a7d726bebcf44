#pragma once

#include "engine/Component.h"
#include "platform/Preferences.h"

namespace solvira {

/// The hub's what's-new button, which the player can put away until the app is next started.
class ChangeLogButton : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, shown, true)

public:
    Q_INVOKABLE void FecharButton() {
        service<Preferences>().setInt(kClosedKey, 1);
        shown = false;
    }

protected:
    void onStart() override { shown = service<Preferences>().getInt(kClosedKey) != 1; }

private:
    static constexpr char kClosedKey[] = "fechaChangeLog";
};

}  // namespace solvira
