#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <set>

#include "engine/World.h"
#include "support/driver/Driver.h"

void PrintTo(const QString& text, std::ostream* out);

namespace solvira {

/// A file under tests/.
QString testFile(const QString& relativePath);

/// Runs the real app in a data folder of its own, at 10:00 on Monday 1 March 2027, in Portuguese, with seed 1. A
/// warning that the test does not take fails it.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    /// Starts the app with `options`, which a test may change first. Without a name the stage stays empty.
    Driver& launch(const QString& firstScene = {});

    /// Starts the app if need be and shows a QML file under tests/ as the scene.
    void showTestScene(const QString& relativePath);

    Driver& driver() { return *driver_; }

    /// Runs frames until the scene is on stage; throws when it does not come.
    void awaitScene(const QString& name, double limit = 10);

    /// Waits until the control is in reach, as a player would, and taps it.
    void tapWhenReady(const QString& name, double limit = 10);

    /// Whether the stage holds an item with this objectName, shown or not: for parts that are made when first shown.
    static bool made(const QString& name);

    /// Fails the test for what the driver's `check` finds on the screen; each problem of a scene fails it once.
    void checkScreen();

    /// The scene's first component of a type, hidden or not; throws when there is none.
    template <class T>
    T& component() {
        if (T* found = world().find<T>(true)) return *found;
        throw DriverError(QString("no %1 in %2").arg(T::staticMetaObject.className(), driver().scene()));
    }

    QTemporaryDir folder;
    LaunchOptions options;

private:
    std::unique_ptr<Driver> driver_;
    std::set<QString> reported_;
    int screensChecked_ = 0;
};

}  // namespace solvira
