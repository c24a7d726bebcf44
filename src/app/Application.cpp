#include "app/Application.h"

#include <QFont>
#include <QGuiApplication>

#include <malloc.h>

#include "app/Wiring.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"

namespace solvira {

namespace {

constexpr int kLargeBufferBytes = 128 * 1024;
/// The main thread's and one for all others: a thread pool of idle workers would keep an arena each.
constexpr int kHeapArenas = 2;

/// Every text names the game's font (`Theme.fontFamily`). The toolkit's own default family is drawn nowhere, but it
/// would be loaded for its metrics all the same, and held for as long as the game.
void makeTheGamesFontTheDefault() {
    QGuiApplication::setFont(QFont("Andika"));
}

/// Pictures are large and short-lived. By default glibc raises its threshold for mapping a buffer of its own after each
/// large one is freed, until the pictures of every scene visited stay in the heap for good; a fixed threshold gives
/// each one back to the system when it goes.
void returnLargeBuffersToTheSystem() {
    mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
    mallopt(M_TRIM_THRESHOLD, kLargeBufferBytes);
    mallopt(M_ARENA_MAX, kHeapArenas);
}

void provideEngine(const LaunchOptions& options) {
    if (options.seed) App::current().provide(std::make_unique<Random>(*options.seed));
    if (options.clock.isValid()) service<Clock>().set(options.clock);
    world();
}

}  // namespace

Application::Application(const LaunchOptions& options) : loop_(options.restClock) {
    returnLargeBuffersToTheSystem();
    makeTheGamesFontTheDefault();
    provideEngine(options);
    provideServices(options);
    QQuickWindow& window = service<Stage>().window();
    window.setTitle("Solvira");
    window.resize(options.windowSize);
    if (options.prepare) options.prepare();
    const bool hasFirstScene = !options.firstScene.isEmpty();
    if (hasFirstScene && !scenes().has(options.firstScene)) {
        throw std::runtime_error("there is no scene \"" + options.firstScene.toStdString() + '"');
    }

    connectFeatures();
    leftovers_.emplace();
    if (hasFirstScene && !options.headless) {
        // Making the first scene takes most of the start. The window opens first, on the paper that the scene's
        // curtain starts as, and the scene is made once that is on the screen: the player sees the same, sooner.
        service<Stage>().coverUntilFirstScene();
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &service<Stage>(),
            [first = options.firstScene] {
                scenes().load(first);
                scenes().swapIfDue();
            },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    } else {
        if (hasFirstScene) scenes().load(options.firstScene);
        scenes().swapIfDue();
    }
    window.show();
    loop_.begin();
}

Application::~Application() {
    loop_.end();
    world().quit();
    scenes().clear();
}

}  // namespace solvira
