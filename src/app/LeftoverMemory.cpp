#include "app/LeftoverMemory.h"

#include <malloc.h>

#include <QQuickWindow>

#include "engine/stage/Artwork.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"

namespace solvira {

namespace {

const std::array<void (*)(), 4> kSteps = {
    [] { service<Artwork>().dropUnshown(); },
    [] { service<Stage>().qml().trimComponentCache(); },
    [] { service<Stage>().qml().collectGarbage(); },
    // What the steps before have freed lies in the middle of the heap, where only a trim reaches.
    [] { malloc_trim(0); },
};

}  // namespace

LeftoverMemory::LeftoverMemory()
    : sceneLoaded_(scenes().sceneLoaded.subscribe([this](const QString&) {
          // Steps under way go on, and start again from the first once the new scene is drawn.
          if (std::exchange(awaitingFrame_, true)) return;
          // The old scene's textures go at the new scene's first frame.
          QObject::connect(
              &service<Stage>().window(), &QQuickWindow::frameSwapped, &nextStep_,
              [this] {
                  awaitingFrame_ = false;
                  next_ = 1;
                  runStep();
              },
              static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
      })) {
    nextStep_.setSingleShot(true);
    nextStep_.setInterval(0);
    QObject::connect(&nextStep_, &QTimer::timeout, &nextStep_, [this] { runStep(); });
}

void LeftoverMemory::runStep() {
    if (next_ == 0) return;
    kSteps.at(next_ - 1)();
    next_ = next_ == kSteps.size() ? 0 : next_ + 1;
    if (next_ != 0) nextStep_.start();
}

}  // namespace solvira
