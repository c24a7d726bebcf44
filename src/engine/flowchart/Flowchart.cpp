/*
 * Starts blocks by message or at the start, and holds the one line that all of them share. Each
 * say() replaces that line and raises linesSaid_, by which a waiting Say learns whether its line
 * is still the current one. A tap only clears waitsForTap; the waiting Say then takes the line
 * away itself.
 */
#include "engine/flowchart/Flowchart.h"

#include "engine/text/Phrases.h"

namespace solvira {

void Flowchart::send(const QString& message) {
    if (!isEnabled() || (item() && !item()->isVisible())) return;
    Q_EMIT messageReceived(message);
    for (Block* block : std::as_const(blocks_)) {
        // An empty message would otherwise match every block whose message is empty.
        if (!message.isEmpty() && *block->message == message) start(*block);
    }
}

void Flowchart::stopAllBlocks() {
    // Marking the blocks first makes isRunning() false at once, whenever the routines let go of
    // their Playing.
    for (Block* block : std::as_const(blocks_)) block->stop();
    stopAllRoutines();
    hush();
}

bool Flowchart::hasRunningBlocks() const {
    return std::ranges::any_of(blocks_, &Block::isRunning);
}

void Flowchart::setVariable(const QString& name, const QVariant& value) {
    // The map is copied and assigned whole, so that the property itself changes and bindings on it
    // can follow.
    QVariantMap changed = variables->toMap();
    changed.insert(name, value);
    variables = changed;
}

int Flowchart::say(const Line& line) {
    phrase = line.phrase;
    text = line.text;
    target = line.target;
    waitsForTap = line.waitsForTap;
    speaking = true;
    lineShown(line.phrase.isEmpty() ? line.text : solvira::phrase(line.phrase));
    return ++linesSaid_;
}

void Flowchart::hush() {
    // Hushing twice announces the empty text once. The line number stays, so a Say that was
    // waiting goes on with its block.
    if (speaking) lineShown({});
    waitsForTap = false;
    speaking = false;
    target = nullptr;
}

void Flowchart::onStart() {
    for (Block* block : std::as_const(blocks_)) {
        if (block->autoStart) start(*block);
    }
}

void Flowchart::start(Block& block) {
    if (!block.isRunning()) startRoutine(block.play(this));
}

}  // namespace solvira
