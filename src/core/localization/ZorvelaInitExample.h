#pragma once

#include <QQuickItem>

#include "engine/Component.h"

namespace solvira {

/// Starts the Zorvela table, and refreshes the labels below its item on request.
class ZorvelaInitExample : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(QQuickItem, textObjectsParent)

public:
    Q_INVOKABLE void UpdateZorvelaTextComponents();

protected:
    void onStart() override;
};

}  // namespace solvira
