/*
 * On each update, looks up the named movement, advances its clock and copies the joint values to
 * the figure.
 */
#include "city/exercises/Manequim.h"

#include "engine/Log.h"
#include "engine/Table.h"
#include "engine/World.h"

namespace solvira {

void Manequim::onAwake() {
    connect(this, &Manequim::movementChanged, this, [] { world().askForFrames(); });
}

void Manequim::onUpdate(double delta) {
    const QMap<QString, Movement>& movements = table<Movements>().byName;
    const auto found = movements.find(movement);
    // A new name restarts the clock. The warning sits in here so that an unknown name is reported
    // once per change, not on each update.
    if (playing_ != *movement) {
        playing_ = movement;
        elapsed_ = 0;
        if (found == movements.end() && !playing_.isEmpty()) contentWarning("Missing movement: " + playing_);
    }
    elapsed_ += delta;

    const Movement::Moment moment = found == movements.end() ? Movement::Moment() : found->at(elapsed_);
    if (found != movements.end()) view = found->view;
    arrow = moment.arrow;
    pose(moment.joints);
}

void Manequim::pose(const Joints& joints) {
    // Joints of the last pose are visited too: one that the new pose leaves out is set to the
    // default value instead of keeping its old one.
    for (const QString& name : posed_.keys() + joints.keys()) {
        if (!figure->setProperty(qPrintable(name), joints.value(name))) contentWarning("Missing joint: " + name);
    }
    posed_ = joints;
}

}  // namespace solvira
