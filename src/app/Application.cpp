#include "app/Application.h"

#include "app/Wiring.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"

namespace solvira {

namespace {

void provideEngine(const LaunchOptions& options) {
    if (options.seed) App::current().provide(std::make_unique<Random>(*options.seed));
    if (options.clock.isValid()) service<Clock>().set(options.clock);
    world();
}

}  // namespace

Application::Application(const LaunchOptions& options) {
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
    if (hasFirstScene) scenes().load(options.firstScene);
    scenes().swapIfDue();
    window.show();
    loop_.start();
}

Application::~Application() {
    loop_.stop();
    world().quit();
    scenes().clear();
}

}  // namespace solvira
