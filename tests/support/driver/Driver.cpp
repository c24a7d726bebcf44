/*
 * Drives the app inside the test process by turning each action into Qt mouse or key events and
 * then running frames of virtual time. Item names go through find() and shown(), points are canvas
 * pixels, and sendMouse() is where they become window positions. frame() moves the clock on, while
 * eventFilter() holds back the window's own repaints, so layouts come mainly from
 * Screen::settle(). launch() and quit() bracket one run of the app; options_, time_ and log_
 * outlive it, which is what makes restart() possible.
 */
#include "support/driver/Driver.h"

#include <QtTest/qtest_gui.h>
#include <QTemporaryDir>

#include "cloud/Cloud.h"
#include "engine/Clock.h"
#include "engine/Numbers.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"
#include "platform/desktop/Fonts.h"
#include "support/driver/AppState.h"

namespace solvira {

namespace {

constexpr int kFramesBetweenLayouts = 25;
constexpr double kDragPixelsPerFrame = 30;
constexpr int kMostScrollDrags = 60;
// In a real window, one frame in this many is drawn: enough to watch, and a day of play stays within minutes.
constexpr int kFramesBetweenPaints = 5;

/// The size of a real window to play in, from SOLVIRA_DRIVE_WINDOW ("972x1728"); empty to play offscreen.
QSize realWindowSize() {
    // Read once per process; changing the variable after the first call has no effect.
    static const QString size = qEnvironmentVariable("SOLVIRA_DRIVE_WINDOW");
    return {size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()};
}

QQuickWindow& window() {
    return service<Stage>().window();
}

// With frames of 20 ms, 0.2 seconds gives 200 / 20 = 10 frames.
int framesIn(double seconds) {
    return roundToInt(seconds * 1000 / Driver::kFrameMilliseconds);
}

// Flickables that are not interactive are passed over, because a drag would not move them. Null
// when the item is in no scroll view.
QQuickItem* scrollViewAround(const QQuickItem& item) {
    QQuickItem* above = item.parentItem();
    while (above && !(above->inherits("QQuickFlickable") && above->property("interactive").toBool())) {
        above = above->parentItem();
    }
    return above;
}

}  // namespace

void Driver::prepareProcess() {
    // Static, so that the folder stays until the process ends; a plain local would delete it on
    // return.
    static const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    if (realWindowSize().isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // With a fixed seed, QHash iterates in the same order on every run.
    QHashSeed::setDeterministicGlobalSeed();
    skipWebFontCopies();
}

Driver::Driver(LaunchOptions options) : options_(std::move(options)) {
    options_.headless = true;
    if (const QSize size = realWindowSize(); !size.isEmpty()) options_.windowSize = size;
    // The options point at this driver's own clock. time_ is declared before application_, so it
    // is destroyed after the app.
    options_.restClock = &time_;
    if (!options_.clock.isValid()) options_.clock = QDateTime::currentDateTime();
    launch();
}

Driver::~Driver() {
    quit();
}

void Driver::launch() {
    application_ = std::make_unique<Application>(options_);
    window().installEventFilter(this);
    window().requestActivate();
    VirtualTime::deliverEvents();
    frame();
    screen().settle();
}

// Returning true swallows the event. In a real window, frame 10 lets an update through (10 % 5 is
// 0) and frame 11 does not.
bool Driver::eventFilter(QObject*, QEvent* event) {
    // The update that settle() sends must pass, or no layout would ever run offscreen.
    if (Screen::isDrawing) return false;
    // Offscreen, nobody watches the frames between two screenshots, and drawing them would take most of the time.
    if (!realWindowSize().isEmpty()) return event->type() == QEvent::UpdateRequest && frames_ % kFramesBetweenPaints;
    return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
}

void Driver::restart(const QString& firstScene) {
    // Taken while the app still runs; the next launch starts its calendar here.
    options_.clock = service<Clock>().now();
    options_.firstScene = firstScene;
    options_.prepare = {};
    // A press held across the restart would otherwise make the next press() send a release to the
    // new window.
    pressed_ = false;
    quit();
    VirtualTime::deliverEvents();
    launch();
}

void Driver::loadScene(const QString& name) {
    if (!scenes().load(name)) throw DriverError("there is no scene " + name);
    scenes().swapIfDue();
    screen().settle();
    frame();
}

QString Driver::scene() const {
    return scenes().activeName();
}

Screen Driver::screen() const {
    return Screen(service<Stage>().canvas());
}

void Driver::frame() {
    // Qt works out drag speeds from mouse timestamps, so these advance together with virtual time.
    QTest::lastMouseTimestamp += kFrameMilliseconds;
    time_.step(kFrameMilliseconds);
    service<Cloud>().awaitNetwork();
    if (++frames_ % kFramesBetweenLayouts == 0) screen().settle();
}

void Driver::wait(double seconds) {
    for (int left = framesIn(seconds); left > 0; --left) frame();
}

// The condition is tested before each frame and once more at the end, so it must bear being called
// repeatedly. If it holds at once, no frame runs.
bool Driver::waitUntil(const std::function<bool()>& condition, double limit) {
    for (int left = framesIn(limit); left > 0 && !condition(); --left) frame();
    return condition();
}

void Driver::tap(const QString& name) {
    const QQuickItem& item = shown(name);
    if (!item.isEnabled()) throw DriverError(name + " is disabled");
    if (!screen().isReachable(item)) throw DriverError(name + " is covered or off screen");
    tap(screen().areaOf(item).center());
}

void Driver::tap(QPointF point) {
    press(point);
    release();
}

void Driver::drag(const std::vector<QPointF>& points) {
    press(points.at(0));
    for (size_t i = 1; i < points.size(); ++i) moveTo(points[i]);
    // The finger rests before it lifts, so that a scroll view stays where it was dragged.
    wait(0.2);
    release();
}

void Driver::press(QPointF point) {
    if (pressed_) release();
    screen().settle();
    pointer_ = point;
    // Set before sending, because sendMouse() reports the held button from this flag.
    pressed_ = true;
    sendMouse(QEvent::MouseButtonPress);
}

void Driver::moveTo(QPointF point) {
    const QPointF from = pointer_;
    // A drag of 300 pixels takes 10 moves; one of 50 would take 1, but gets the minimum of 3.
    const int steps = std::max(3, truncateToInt(QLineF(from, point).length() / kDragPixelsPerFrame));
    for (int step = 1; step <= steps; ++step) {
        pointer_ = from + (point - from) * step / steps;
        sendMouse(QEvent::MouseMove);
    }
}

void Driver::release() {
    // The flag is cleared before the event goes out, so the release reports no button as held.
    if (!std::exchange(pressed_, false)) throw DriverError("nothing is pressed");
    sendMouse(QEvent::MouseButtonRelease);
    // Two taps are two taps, never a double click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

void Driver::sendMouse(QEvent::Type type) {
    const QPointF local = service<Stage>().canvas().mapToScene(pointer_);
    qt_handleMouseEvent(&window(), local, window().mapToGlobal(local), pressed_ ? Qt::LeftButton : Qt::NoButton,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, Qt::NoModifier,
                        ++QTest::lastMouseTimestamp);
    frame();
}

void Driver::scrollTo(const QString& name) {
    for (int drags = 0; drags < kMostScrollDrags; ++drags) {
        // Looked up again on each round, since scrolling may have replaced the item.
        const QQuickItem& item = shown(name);
        const QQuickItem* view = scrollViewAround(item);
        // Outside a scroll view there is nothing to drag, so this returns without checking that
        // the item can be reached.
        if (!view) return;
        const QRectF room = screen().areaOf(*view);
        const QPointF centre = screen().areaOf(item).center();
        if (room.contains(centre) && screen().isReachable(item)) return;

        const QPointF offset = centre - room.center();
        const bool sideways = centre.x() < room.left() || centre.x() > room.right();
        // The pull points towards the item. In a view 900 high with the item below, the drag runs
        // from 300 under the centre to 150 above it, moving the content up by about 450.
        const QPointF pull = sideways ? QPointF(std::copysign(room.width() / 3, offset.x()), 0)
                                      : QPointF(0, std::copysign(room.height() / 3, offset.y()));
        const QPointF grip = sideways ? room.center() : QPointF(room.left() + 8, room.center().y());
        drag({grip + pull, grip - pull / 2});
        wait(0.5);
    }
    throw DriverError("scrolling does not bring " + name + " into reach");
}

void Driver::type(const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        // Qt's key codes for ASCII letters are those of the capitals, so 'a' is sent as Key_A; the
        // event's text keeps the real case. Beyond ASCII only the text tells the character.
        const auto code = character < 128 ? static_cast<Qt::Key>(QChar::toUpper(character)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &window(), code, QString::fromUcs4(&character, 1), Qt::NoModifier);
        frame();
    }
}

void Driver::key(Qt::Key key) {
    QTest::keyPress(&window(), key);
    frame();
    QTest::keyRelease(&window(), key);
    frame();
}

// A single shown item is returned even when it is covered, so callers that need to hit it must
// check isReachable() themselves. Among several, the reachable ones move to the front and
// otherwise keep tree order.
QQuickItem* Driver::find(const QString& name) {
    screen().settle();
    std::vector<QQuickItem*> candidates = screen().named(name);
    std::erase_if(candidates, [](const QQuickItem* item) { return !Screen::isShown(*item); });
    if (candidates.size() > 1) {
        std::ranges::stable_partition(candidates,
                                      [this](const QQuickItem* item) { return screen().isReachable(*item); });
    }
    return candidates.empty() ? nullptr : candidates.front();
}

QQuickItem& Driver::shown(const QString& name) {
    if (QQuickItem* item = find(name)) return *item;
    // named() also finds hidden items, which tells a wrong name from an item that is not shown
    // now.
    throw DriverError(name + (screen().named(name).empty() ? " is not in " : " is hidden in ") + scene());
}

bool Driver::canTap(const QString& name) {
    const QQuickItem* item = find(name);
    return item && item->isEnabled() && screen().isReachable(*item);
}

QRectF Driver::areaOf(const QString& name) {
    return screen().areaOf(shown(name));
}

// Each entry's source points into the live tree, so use the list before running frames that may
// delete items.
std::vector<ScreenItem> Driver::items() {
    screen().settle();
    return screen().items();
}

bool Driver::showsText(const QString& text) {
    return std::ranges::any_of(items(), [&](const ScreenItem& item) { return item.text.contains(text); });
}

QImage Driver::screenshot() {
    screen().settle();
    return window().grabWindow();
}

Json Driver::state() const {
    Json state = appState();
    state["warnings"] = std::vector(log_.warnings.begin(), log_.warnings.end());
    return state;
}

}  // namespace solvira
