#pragma once

#include "city/zen/garden/AZMostrarRecursoEspecifico.h"
#include "city/zen/model/AreaZenRecurso.h"

namespace solvira {

struct Resource;

/// The event's resource on the win screen: it is credited at once, then flies to its counter.
class ClickableEventResource : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AZMostrarRecursoEspecifico, mostradorRecurso)
    /// The smoothing time of the flight.
    STATE(double, tempoIrParaMostrador, 0.3)
    STATE(double, delayEsconderMostrador, 1)

    STATE(QString, icon)
    STATE(int, quantity)
    /// From 0 where the icon appears to 1 at the counter.
    STATE(double, flight)
    STATE(bool, iconShown)
    STATE(bool, counterShown)

public:
    void SetupAndCollect(AreaZenRecurso resource);

protected:
    void onUpdate(double delta) override;

private:
    void Collect(const Resource& entry);
    void arrive();

    double flightSeconds_ = 0;
};

}  // namespace solvira
