#include "app/LeftoverMemory.h"

#include <malloc.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "engine/stage/Artwork.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"

namespace solvira {

namespace {

const std::array<void (*)(KeptTypes&), 4> kSteps = {
    [](KeptTypes&) { service<Artwork>().dropUnshown(); },
    [](KeptTypes& kept) {
        if (const QQuickItem* scene = scenes().activeItem()) kept.noteScene(*scene);
        service<Stage>().qml().trimComponentCache();
    },
    [](KeptTypes&) { service<Stage>().qml().collectGarbage(); },
    // What the steps before have freed lies in the middle of the heap, where only a trim reaches.
    [](KeptTypes&) { malloc_trim(0); },
};

}  // namespace

LeftoverMemory::LeftoverMemory()
    : keptTypes_(service<Stage>().qml()), sceneLoaded_(scenes().sceneLoaded.subscribe([this](const QString&) {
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
    // Trimming the component cache while the loader thread fills it is not safe. The steps start again once the scene
    // that is loading has been drawn.
    if (scenes().isLoading()) {
        next_ = 0;
        return;
    }
    kSteps.at(next_ - 1)(keptTypes_);
    next_ = next_ == kSteps.size() ? 0 : next_ + 1;
    if (next_ != 0) nextStep_.start();
}

}  // namespace solvira
