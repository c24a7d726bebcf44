#pragma once

#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "platform/headless/Headless.h"
#include "support/AppTest.h"

namespace solvira {

/// Runs the app with some of its scenes replaced by small ones from tests/core/scenes.
class ShellTest : public AppTest {
protected:
    ShellTest() { launch(); }

    static void define(const QString& name, const QString& file = "Plain", const QVariantMap& properties = {}) {
        scenes().add(name, testFile("core/scenes/" + file + ".qml"), properties);
    }

    /// Loads a scene and lets it settle.
    void open(const QString& name, const QString& file = "Plain", const QVariantMap& properties = {}) {
        define(name, file, properties);
        driver().loadScene(name);
        driver().wait(1);
    }

    void scrollAndTap(const QString& name) {
        driver().scrollTo(name);
        driver().tap(name);
        driver().wait(1);
    }

    static Preferences& preferences() { return service<Preferences>(); }
    static Headless& outside() { return service<Headless>(); }
};

}  // namespace solvira
