/*
 * Each enabling takes the next number from a counter shared by the handlers, so comparing priority
 * first and that number second picks one running handler to signal.
 */
#include "engine/stage/BackHandler.h"

#include "engine/World.h"

namespace solvira {

void BackHandler::goBack() {
    std::vector<BackHandler*> handlers = world().findAll<BackHandler>();
    std::erase_if(handlers, [](const BackHandler* handler) { return !handler->isRunning(); });
    if (handlers.empty()) return;
    const auto rank = [](const BackHandler* handler) { return std::pair(*handler->priority, handler->showing_); };
    Q_EMIT std::ranges::max(handlers, {}, rank)->back();
}

void BackHandler::onEnable() {
    showing_ = ++*showings_;
}

}  // namespace solvira
