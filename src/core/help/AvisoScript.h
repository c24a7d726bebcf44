#pragma once

#include "engine/Component.h"

namespace solvira {

/// A warning that goes away after `timeMax` seconds, or at a tap once half of that has passed.
class AvisoScript : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, texto)
    STATE(double, timeMax, 6)
    STATE(bool, _mostrarAviso, false)

public:
    /// Features raise their warnings here.
    static inline StaticEvent<QString> aviso;

    /// Shows a warning; one that replaces another gets only the time that is left.
    Q_INVOKABLE void mostrarAviso(const QString& text);

protected:
    void onEnable() override;
    /// Sees every press on the window without taking it from the control beneath.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onFixedUpdate() override;

private:
    double _time = 0;
};

}  // namespace solvira
