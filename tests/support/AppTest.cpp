/*
 * Holds the start, the end and the screen helpers of tests that run the whole app. The constructor
 * only fills in options; launch creates the driver from them, so a test can change them in
 * between, and the helpers that use the driver need a launch first. The destructor quits the app
 * and turns the warnings left over into failures.
 */
#include "support/AppTest.h"

#include <QCoreApplication>

#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"
#include "support/driver/Legibility.h"

// Stands outside the namespace because GoogleTest finds PrintTo through the argument's type, and
// QString is a global one.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace solvira {

QString testFile(const QString& relativePath) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/solvira-tests/" + relativePath);
}

AppTest::AppTest() {
    options.dataDir = folder.filePath("data");
    options.seed = 1;
    options.language = Language::Portuguese;
    options.clock = QDateTime({2027, 3, 1}, {10, 0});
}

AppTest::~AppTest() {
    if (!driver_) return;
    // Quitting comes first so that warnings given while the app closes are collected too.
    driver_->quit();
    for (const QString& warning : driver_->takeWarnings()) ADD_FAILURE() << "Warning: " << warning.toStdString();
}

Driver& AppTest::launch(const QString& firstScene) {
    options.firstScene = firstScene;
    // Ends the old app before the new one is built. The assignment alone would build the second
    // while the first still ran.
    driver_.reset();
    driver_ = std::make_unique<Driver>(options);
    return *driver_;
}

void AppTest::showTestScene(const QString& relativePath) {
    if (!driver_) launch();
    scenes().add(relativePath, testFile(relativePath));
    driver_->loadScene(relativePath);
}

void AppTest::awaitScene(const QString& name, double limit) {
    if (!driver_->waitUntil([&] { return driver_->scene() == name; }, limit)) {
        throw DriverError(QString("waited for %1, but the scene is %2").arg(name, driver_->scene()));
    }
}

void AppTest::tapWhenReady(const QString& name, double limit) {
    constexpr double kGlance = 0.1;
    for (double waited = 0; waited < limit && !driver_->canTap(name); waited += kGlance) driver_->wait(kGlance);
    driver_->tap(name);
}

bool AppTest::made(const QString& name) {
    std::vector<QQuickItem*> items{&service<Stage>().canvas()};
    while (!items.empty()) {
        QQuickItem* item = items.back();
        items.pop_back();
        if (item->objectName() == name) return true;
        std::ranges::copy(item->childItems(), std::back_inserter(items));
    }
    return false;
}

void AppTest::checkScreen() {
    // SOLVIRA_SHOTS names a folder that keeps a picture of every screen checked, to be looked at.
    static const QString shots = qEnvironmentVariable("SOLVIRA_SHOTS");
    if (!shots.isEmpty()) {
        // The counter is padded to three digits, as in 001 and 002, so the pictures sort in the
        // order they were taken.
        driver_->screenshot().save(
            QString("%1/%2-%3.png").arg(shots).arg(++screensChecked_, 3, 10, QChar('0')).arg(driver_->scene()));
    }
    for (const QString& problem : legibilityProblems(*driver_)) {
        const QString found = driver_->scene() + ": " + problem;
        if (reported_.insert(found).second) ADD_FAILURE() << found.toStdString();
    }
}

}  // namespace solvira
