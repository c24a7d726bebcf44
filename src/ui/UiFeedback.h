#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/Event.h"

namespace solvira {

/// Where the kit's controls announce a tap, so that a higher layer can sound it.
class UiFeedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static inline StaticEvent<> tapped;

    /// Raises `tapped`.
    Q_INVOKABLE void tap() { tapped(); }
};

}  // namespace solvira
