#pragma once

#include "engine/Component.h"

namespace solvira {

/// Keeps `text` equal to a string of the Zorvela table, for a label to bind to.
class ZorvelaTextComponent : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, classToCall)
    STATE(QString, propertyToCall)
    STATE(QString, prependString)
    STATE(QString, appendString)
    STATE(QString, text)

public:
    /// Looks the string up again; when it is not found, logs that and keeps the text.
    Q_INVOKABLE void SetString();

protected:
    void onEnable() override;
};

}  // namespace solvira
