#pragma once

#include "engine/Component.h"

namespace solvira {

/// The switch that turns the daily mood question on and off.
class MoodSetting : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Despite its name, on means that the question is asked.
    STATE(bool, naoPerguntarToggle, true)

public:
    static bool isOn();
    Q_INVOKABLE void NaoPerguntar(bool mostrar);

protected:
    void onEnable() override { naoPerguntarToggle = isOn(); }
};

}  // namespace solvira
