#pragma once

#include <QColor>

#include "engine/Component.h"

namespace solvira {

struct DesafiosClass;

/// One of the day's challenges as the panel shows it. The texts are phrase keys.
class SlotDesafio : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, slotNum)
    STATE(QString, iconImage)
    STATE(QColor, iconColor)
    STATE(QString, challengeName)
    /// The skill; empty for an activity that is not a game.
    STATE(QString, nameMission)
    STATE(QString, description)
    STATE(bool, concluido)

public:
    /// The choose button: opens the challenge's entry scene for training.
    Q_INVOKABLE void ChangeScene();

protected:
    void onEnable() override;

private:
    const DesafiosClass* row() const;
    void LoadSlotUI();
};

}  // namespace solvira
