#pragma once

#include "core/help/HelpScript.h"
#include "core/help/PauseScript.h"
#include "engine/Component.h"

namespace solvira {

/// Something in the house that rests while the pause menu or the help is open.
class HouseItem : public solvira::Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void onEnable() override {
        listen(PauseScript::MyPause, &HouseItem::setPaused);
        listen(HelpScript::helpAtivo, &HouseItem::setPaused);
    }
    virtual void setPaused(bool paused) { pause = paused; }

    bool pause = false;
};

}  // namespace solvira
