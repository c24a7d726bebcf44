#pragma once

#include "core/help/HelpScript.h"
#include "core/help/PauseScript.h"

namespace solvira {

/// The house's edit control: hidden while paused, disabled during the help.
class CasaTutorialScript : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, editIcon, true)
    STATE(bool, edit, true)

protected:
    void onEnable() override {
        listen(PauseScript::MyPause, [this](bool paused) { editIcon = !paused; });
        listen(HelpScript::helpAtivo, [this](bool on) { edit = !on; });
    }
};

}  // namespace solvira
