#pragma once

#include <QQuickItem>

#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// Tells the player that what was asked for needs the internet.
class TratativasOffline : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchart)
    /// The screen's buttons, shown again with the message; optional.
    REF(QQuickItem, canvasUIBotoes)

public:
    /// Sets the flowchart's "errorVar" to the offline text and sends it "Error".
    Q_INVOKABLE void cafeteriaOffline();
};

}  // namespace solvira
