#pragma once

#include <QStringList>

#include "engine/Component.h"

namespace solvira {

/// Runs the daily program's day logic when its scene starts, before the scene's other components do.
class DesafioDiarioHost : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The scene renews the reminders, so the pending ones may be cancelled.
    STATE(bool, showNotification)
    /// For trying things out: takes a new day's challenges from `desafioManual` ("Rostos", ...) instead of drawing.
    STATE(bool, selecaoManualDesafios)
    STATE(QStringList, desafioManual)

public:
    explicit DesafioDiarioHost(QObject* parent = nullptr);

protected:
    void onStart() override;
};

}  // namespace solvira
