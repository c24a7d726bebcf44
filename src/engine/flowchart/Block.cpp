/*
 * Runs a block's commands in order as one coroutine, with a Playing whose stopped flag is checked
 * before each command; setting it does not cut short a command that is already waiting.
 */
#include "engine/flowchart/Block.h"

namespace solvira {

Routine Command::executeAll(QList<Command*> commands, Playing* playing) {
    for (qsizetype i = 0; i < commands.size() && !playing->stopped; ++i) co_await commands[i]->execute(playing);
}

Routine Block::play(Flowchart* flowchart) {
    const auto playing = std::make_shared<Playing>(flowchart);
    // Only a weak reference: the coroutine owns the Playing, so a run whose routine is destroyed
    // early counts as over too.
    playing_ = playing;
    co_await playWithin(playing.get());
    playing->stopped = true;
}

bool Block::isRunning() const {
    const auto playing = playing_.lock();
    return playing && !playing->stopped;
}

void Block::stop() {
    if (const auto playing = playing_.lock()) playing->stopped = true;
}

}  // namespace solvira
