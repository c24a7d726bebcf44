/*
 * Carries out the steps of a block, each as a coroutine that the block awaits before the next one.
 * Commands reach the dialogue through the flowchart in the shared Playing, and end the whole run
 * by setting its stopped flag. Those that have nothing to wait for return at once.
 */
#include "engine/flowchart/Commands.h"

#include "engine/World.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

Routine Say::execute(Playing* playing) {
    Flowchart* flowchart = playing->flowchart;
    const Flowchart::Line line{phrase, text, target, !hold};
    const int number = flowchart->say(line);
    if (hold) co_return;
    // Ends on a tap or on a newer line. If this line is number 7 and another block says number 8,
    // isLatest(7) turns false: this block stops, and does not hush, because the line now showing
    // belongs to the other.
    co_await untilAnEvent([flowchart, number] { return !flowchart->isLatest(number) || !flowchart->waitsForTap; });
    if (flowchart->isLatest(number)) {
        flowchart->hush();
    } else {
        playing->stopped = true;
    }
}

Routine Hush::execute(Playing* playing) {
    playing->flowchart->hush();
    co_return;
}

Routine WaitCommand::execute(Playing*) {
    const Wait wait = realTime ? realSeconds(seconds) : solvira::seconds(seconds);
    co_await wait;
}

Routine WaitUntil::execute(Playing*) {
    // Only a change of the condition can end the wait, and the change wakes the frame loop: it may rest meanwhile.
    const QMetaObject::Connection wake = connect(this, &WaitUntil::conditionChanged, [] { world().askForFrames(); });
    co_await untilAnEvent([this] { return *condition; });
    disconnect(wake);
}

Routine Call::execute(Playing*) {
    Q_EMIT run();
    co_return;
}

Routine SetVariable::execute(Playing* playing) {
    playing->flowchart->setVariable(name, value);
    co_return;
}

Routine Send::execute(Playing* playing) {
    playing->flowchart->send(message);
    co_return;
}

Routine Play::execute(Playing* playing) {
    // The played commands share this Playing, so a Stop among them ends the calling block as well.
    // The played block's own playing_ is not set, so its isRunning() does not count this run.
    if (block) co_await block->playWithin(playing);
}

Routine Stop::execute(Playing* playing) {
    playing->stopped = true;
    co_return;
}

}  // namespace solvira
