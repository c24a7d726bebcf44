#include "engine/FrameLoop.h"

#include <cxxabi.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTimerEvent>
#include <QtMath>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "engine/Clock.h"
#include "engine/World.h"

namespace solvira {

namespace {

/// A rest keeps one frame a second: enough for a clock on the screen, and for what looks at the state of others.
constexpr qint64 kRestingFrameMilliseconds = 1000;
/// A routine that goes on sooner than this is left to the running loop.
constexpr double kShortestRestSeconds = 0.05;
/// The toolkit rounds a long timer of its own, such as the font cache's tidy, to the whole second, and may wake for
/// it a moment before the rest's frame of that second: within this many milliseconds the frame is taken then.
constexpr qint64 kSharedWakeMilliseconds = 5;
/// Once awake, the loop runs this long before it rests again, long enough for every kind of step to have been taken.
constexpr int kShortestRunMilliseconds = 100;

QString demangled(const char* name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                               &std::free);
    return status == 0 ? QString(readable.get()) : QString(name);
}

/// Set on an object whose timers end no rest.
constexpr const char* kRestsThroughTimers = "restsThroughTimers";
/// Set on an object whose queued calls end no rest.
constexpr const char* kRestsThroughCalls = "restsThroughCalls";

/// The toolkit's cache of fonts, which has no meta-object of its own. Once it has grown it looks for fonts to let go
/// every ten seconds, or every five minutes when it finds few.
bool isFontCache(const QObject* receiver) {
    return receiver->metaObject() == &QObject::staticMetaObject &&
           std::strcmp(typeid(*receiver).name(), "10QFontCache") == 0;
}

}  // namespace

void restThroughTimersOf(QObject& object) {
    object.setProperty(kRestsThroughTimers, true);
}

void restThroughCallsTo(QObject& object) {
    object.setProperty(kRestsThroughCalls, true);
}

qint64 FrameLoop::DeviceClock::milliseconds() const {
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void FrameLoop::DeviceClock::setAlarm(qint64 delay, std::function<void()> ring) {
    ring_ = std::move(ring);
    alarm_.start(static_cast<int>(delay), Qt::PreciseTimer, this);
}

void FrameLoop::DeviceClock::timerEvent(QTimerEvent* event) {
    if (event->timerId() != alarm_.timerId()) return QObject::timerEvent(event);
    alarm_.stop();
    if (ring_) std::exchange(ring_, {})();
}

FrameLoop::FrameLoop(RestClock* clock) : clock_(clock ? clock : &deviceClock_) {}

FrameLoop::~FrameLoop() {
    end();
}

void FrameLoop::begin() {
    world().setLoop(this);
    // Game time then runs at another pace, so that a routine's wait ends at another moment.
    scaleChange_ = service<Time>().scaleChanged.subscribe([this] {
        if (resting_ && world().restEnded.isHeard()) world().restEnded("a change of the time scale");
        wake();
    });
    QCoreApplication::instance()->installEventFilter(this);
    start();
}

void FrameLoop::end() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
    clock_->cancelAlarm();
    if (std::exchange(resting_, false)) followWhileResting(false);
    stop();
    if (World* world = App::current().find<World>(); world) world->setLoop(nullptr);
}

void FrameLoop::wake() {
    if (!resting_) return;
    // Qt's clock may take a tick or two to step a loop that starts in the middle of its events: a wait that ends in
    // between keeps its alarm, and its frame is taken then.
    if (!alarmEndsAWait_) clock_->cancelAlarm();
    secondsFrameAt_ = -1;
    catchUp();
    wokeAt_ = restedAt_;
    resting_ = false;
    followWhileResting(false);
    start();
}

void FrameLoop::catchUp() {
    const qint64 now = clock_->milliseconds();
    world().pass(now - std::exchange(restedAt_, now));
}

void FrameLoop::followWhileResting(bool resting) {
    const auto catchUp = resting ? std::function<void()>([this] { this->catchUp(); }) : std::function<void()>();
    service<Time>().setCatchUp(catchUp);
    service<Clock>().setCatchUp(catchUp);
}

void FrameLoop::updateCurrentTime(int milliseconds) {
    // A nested event loop inside a frame must not begin another.
    if (stepping_ || milliseconds <= previous_) return;
    const qint64 now = clock_->milliseconds();
    qint64 lasted = milliseconds - std::exchange(previous_, milliseconds);
    // Time is counted up to the moment a rest ended, and Qt's clock may have ticked for this loop from before it or
    // from a frame after it: the first frame after a wake lasts from that moment.
    if (wokeAt_ >= 0) {
        lasted = now - std::exchange(wokeAt_, -1);
        clock_->cancelAlarm();
    }
    {
        const QScopedValueRollback stepping(stepping_, true);
        world().step(lasted);
    }
    // The world has been stepped up to the moment the frame began, not to the end of its work.
    if (previous_ >= kShortestRunMilliseconds) mayRest(now);
}

void FrameLoop::updateState(State newState, State) {
    if (newState == Running) previous_ = 0;
}

bool FrameLoop::eventFilter(QObject* receiver, QEvent* event) {
    if (!resting_) return false;
    if (comesFromOutside(receiver, event)) {
        if (world().restEnded.isHeard()) world().restEnded(describe(receiver, event));
        wake();
    } else if (mayTakeTheSecondsFrameNow(receiver, event)) {
        restingFrame();
    }
    return false;
}

bool FrameLoop::mayTakeTheSecondsFrameNow(const QObject* receiver, const QEvent* event) const {
    // The driver's time is not the one that the toolkit's timers keep.
    return clock_ == &deviceClock_ && event->type() == QEvent::Timer && receiver != &deviceClock_ &&
           secondsFrameAt_ >= 0 && secondsFrameAt_ - clock_->milliseconds() <= kSharedWakeMilliseconds;
}

QString FrameLoop::describe(const QObject* receiver, const QEvent* event) {
    const auto named = [](const QObject* object) {
        // A class without a meta-object of its own is named by its type.
        QString name = object->metaObject() == &QObject::staticMetaObject ? demangled(typeid(*object).name())
                                                                          : QString(object->metaObject()->className());
        name.remove("solvira::");
        if (!object->objectName().isEmpty()) name += " " + object->objectName();
        return name;
    };
    const char* kind = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    QString said = QString("%1 for %2").arg(kind ? kind : "an event", named(receiver));
    if (const auto* timer = qobject_cast<const QTimer*>(receiver))
        said += QString(" of %1 ms%2").arg(timer->interval()).arg(timer->isSingleShot() ? ", once" : "");
    if (const QObject* parent = receiver->parent()) said += " in " + named(parent);
    return said;
}

bool FrameLoop::mayRest(qint64 steppedTo) {
    const double toWaitEnd = world().secondsToNextWaitEnd();
    if (world().needsFrames() || toWaitEnd < kShortestRestSeconds) return false;
    if (!resting_) rest(steppedTo);
    // A wait that ends within the second takes the frame of that second. Otherwise the frame falls just after a whole
    // second, where the toolkit's long timers ring, so that one wake serves both: a millisecond after, so that theirs
    // come first.
    const qint64 now = clock_->milliseconds();
    qint64 toSecond = kRestingFrameMilliseconds - now % kRestingFrameMilliseconds + 1;
    if (toSecond < qCeil(kShortestRestSeconds * 1000)) toSecond += kRestingFrameMilliseconds;
    const bool waitEndsFirst = toWaitEnd * 1000 <= static_cast<double>(std::max(kRestingFrameMilliseconds, toSecond));
    const qint64 delay = waitEndsFirst ? qCeil(toWaitEnd * 1000) : toSecond;
    secondsFrameAt_ = waitEndsFirst ? -1 : now + delay;
    alarmEndsAWait_ = waitEndsFirst;
    clock_->setAlarm(delay, [this] { alarmRang(); });
    return true;
}

void FrameLoop::rest(qint64 steppedTo) {
    resting_ = true;
    stop();
    restedAt_ = steppedTo;
    followWhileResting(true);
}

void FrameLoop::alarmRang() {
    if (resting_) return restingFrame();
    // Woken since, and still waiting for the first tick of Qt's clock.
    if (wokeAt_ < 0 || stepping_) return;
    const qint64 now = clock_->milliseconds();
    const QScopedValueRollback stepping(stepping_, true);
    world().step(now - std::exchange(wokeAt_, now));
}

void FrameLoop::restingFrame() {
    clock_->cancelAlarm();
    secondsFrameAt_ = -1;
    const qint64 now = clock_->milliseconds();
    bool wentOn = false;
    {
        const QScopedValueRollback stepping(stepping_, true);
        wentOn = world().stepAfterRest(now - std::exchange(restedAt_, now));
    }
    if (!resting_ || (!wentOn && mayRest(now))) return;
    if (world().restEnded.isHeard()) {
        const QStringList why = wentOn ? world().wentOnLately() : world().needingFrames();
        world().restEnded(why.isEmpty() ? QString("a frame of the rest") : why.join(", "));
    }
    wake();
}

bool FrameLoop::comesFromOutside(const QObject* receiver, const QEvent* event) const {
    // Qt's animation clock starts and stops its timers by queued calls, the loop's own among them.
    if (receiver->inherits("QAbstractAnimationTimer") || receiver->inherits("QUnifiedTimer") ||
        receiver->inherits("QAnimationDriver")) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Timer:
            // The alarm of a rest and a window's request to draw are the loop's own doing. The toolkit's tidying of
            // its font cache, and the timers of an object that rests through them, change nothing that the game reads.
            return receiver != &deviceClock_ && !receiver->isWindowType() && !isFontCache(receiver) &&
                   !receiver->property(kRestsThroughTimers).toBool();
        case QEvent::MetaCall: return !receiver->property(kRestsThroughCalls).toBool();
        case QEvent::SockAct:
        case QEvent::SockClose:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::ApplicationStateChange: return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            // A key held down repeats its press many times a second, and the game heeds only the first: that one woke
            // the loop, and a text field that types the repeats draws without the world.
            return !static_cast<const QKeyEvent*>(event)->isAutoRepeat();
        default: return event->isInputEvent();
    }
}

}  // namespace solvira
