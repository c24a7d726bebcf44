#pragma once

#include "core/help/HelpScript.h"
#include "engine/Component.h"

namespace solvira {

/// Keeps the camera's picture out of the way while the help is open.
class HideRA : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, hide)

public:
    void Hide() { hide = !hide; }

protected:
    void onEnable() override { listen(HelpScript::acionarHideRA, &HideRA::Hide); }
};

}  // namespace solvira
