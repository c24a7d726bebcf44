#pragma once

#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// Swaps the sign-in buttons for a waiting message while an attempt runs, and gives the attempt's outcome a flowchart.
class SocialLoginToggle : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchart)
    STATE(bool, socialButtonsBlock, true)
    STATE(bool, authMessageBlock)

protected:
    void onEnable() override;

private:
    void ToggleBlocks(bool isAuthenticating);
};

}  // namespace solvira
