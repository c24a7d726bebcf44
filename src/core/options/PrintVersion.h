#pragma once

#include "engine/Component.h"

namespace solvira {

/// The line that tells the app's version, in the current language.
class PrintVersion : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, text)

protected:
    void onEnable() override;

private:
    void refreshText();
};

}  // namespace solvira
