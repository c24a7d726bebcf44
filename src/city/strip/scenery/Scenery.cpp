/*
 * Sets the states that the town's scenery is drawn from. Day or night follows the clock
 * continually, and the Christmas decorations follow the remote configuration; the camera, the
 * bonsai and the kittens' house are worked out once, at the start, so their inputs must be set by
 * then.
 */
#include "city/strip/scenery/Scenery.h"

#include "engine/Clock.h"

namespace solvira {

void DiaNoite_Control::onEnable() {
    readClock();
}

void DiaNoite_Control::readClock() {
    const int hour = service<Clock>().now().time().hour();
    noite = hour < 6 || hour > 17;
}

void CenarioEventos::onStart() {
    const auto read = [this] { natal = remoteConfig->GetStringData("cenario_cidade") == "natal"; };
    connect(remoteConfig, &RemoteConfigFirebase::finishedLoadingChanged, this, read);
    // The configuration may have finished loading already, in which case no change would be
    // signalled.
    read();
}

void CameraZoomIn::onStart() {
    constexpr double kLead = 2;
    invokeAfter(maxTimer - kLead, [this] { zoomIN = true; });
}

void Bonsai_script::onStart() {
    static constexpr int kRelativesPerStage[] = {3, 6, 10, 13};
    // Counts the thresholds reached: 2 relatives give sprite 0, 7 give 2, and 13 or more give 4.
    sprite = static_cast<int>(
        std::ranges::count_if(kRelativesPerStage, [this](int least) { return numeroParentes >= least; }));
}

void CasaGatinhoAnim::onStart() {
    constexpr int kLastStaged = 7;
    const int index = dificuldadeGato - 1;
    // Two difficulties share a stage: 1 and 2 give 0, 7 and 8 give 3.
    if (index <= kLastStaged) level = std::max(index, 0) / 2;
}

}  // namespace solvira
