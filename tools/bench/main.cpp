// Measures the real game, in real time, on the software renderer at 540 x 960, and prints each figure beside its
// budget. `solvira-bench loads` lists the first and a later load of every scene; `solvira-bench open NAME...` only
// opens those scenes, for a profiler.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QtTest/qtest_gui.h>
#include <pthread.h>
#include <QDirIterator>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <map>
#include <numeric>
#include <thread>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "Memory.h"
#include "Meter.h"
#include "core/save/FileEncryption.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/stage/Artwork.h"
#include "engine/stage/Picture.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"
#include "platform/Preferences.h"
#include "support/driver/Driver.h"
#include "training/difficulty/Nivel.h"
#include "training/level/GameCatalog.h"

using namespace solvira;

namespace {

constexpr int kStarts = 5;
constexpr int kSceneChanges = 200;
constexpr double kStillSeconds = 10;
/// How long a scene is left before it counts as still, and how long it is then watched.
constexpr double kSettleSeconds = 2;
constexpr double kWatchSeconds = 1;
constexpr int kTapsPerGame = 12;
/// Screens that a player often leaves alone for a while: the hub, a game's page, a selector, the house, an exercise.
const QStringList kStillScreens = {"Home", "DescricaoOrigami", "Seleciona_Origami", "Casa", "Pescoco", "Respiracao"};

void report(const QString& what, double value, double budget, const char* unit) {
    std::printf("%-58s %8.2f %-4s (budget %g)%s\n", qPrintable(what), value, unit, budget,
                value > budget ? "  OVER" : "");
    std::fflush(stdout);
}

/// Milliseconds from starting a process until it has drawn its first frame.
double firstFrameOf(const QString& what) {
    std::vector<double> times;
    for (int start = 0; start < kStarts; ++start) {
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(QCoreApplication::applicationFilePath(), {what});
        process.waitForReadyRead();
        times.push_back(Meter::millisecondsOf(timer));
        process.waitForFinished();
    }
    return percentile(times, 0.5);
}

void announceFirstFrame(Meter& meter) {
    meter.runUntilDrawn();
    std::puts("drawn");
    std::fflush(stdout);
}

/// Until the game has put its first scene on the stage.
void awaitTheFirstScene() {
    while (scenes().activeName().isEmpty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// The first frame in which the first scene stands, under its curtain.
void announceFirstScene(Meter& meter) {
    awaitTheFirstScene();
    announceFirstFrame(meter);
}

/// The toolkit's own part of the first frame: a window with an engine that imports what the game's menu imports, and
/// shows one line of text.
void showPlainQml(Meter& meter) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport QtQuick.Layouts\nimport QtQuick.Templates as T\n"
        "Window { visible: true; width: 540; height: 960; ColumnLayout { Text { text: 'Solvira' } } }",
        {});
    const std::unique_ptr<QObject> window(component.create());
    if (!window) std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    announceFirstFrame(meter);
}

void reportFirstFrames() {
    const double empty = firstFrameOf("empty");
    report(QString("First frame (an empty window takes %1 ms)").arg(qRound(empty)), firstFrameOf("game"),
           2 * qRound(empty), "ms");
    std::printf("%-58s %8.2f ms\n", "First frame of a plain window of QML with the same imports", firstFrameOf("qml"));
    std::printf("%-58s %8.2f ms\n", "First frame of the menu, under its curtain", firstFrameOf("menu"));
}

/// Ends a part of the profile when the program runs under callgrind, and starts the next.
void dumpProfile([[maybe_unused]] const QString& endOf) {
#if __has_include(<valgrind/callgrind.h>)
    CALLGRIND_DUMP_STATS_AT(qPrintable(endOf));
#endif
}

/// Milliseconds until the scene has been drawn.
double open(Meter& meter, const QString& name) {
    service<Time>().setScale(1);
    QElapsedTimer timer;
    timer.start();
    scenes().load(name);
    scenes().swapIfDue();
    meter.runUntilDrawn();
    return Meter::millisecondsOf(timer);
}

/// The threads that woke more than once a second, with how often.
QString restlessThreads(const std::map<QString, double>& before, double seconds) {
    QStringList restless;
    for (const auto& [thread, count] : Meter::wakeUpsByThread()) {
        if (thread == Meter::kWatcher) continue;
        const double perSecond = (count - (before.contains(thread) ? before.at(thread) : 0)) / seconds;
        if (perSecond > 1) restless << QString("%1 %2/s").arg(thread).arg(perSecond, 0, 'f', 1);
    }
    return restless.join(", ");
}

/// What a screen costs while it is left alone.
struct Stillness {
    double processorShare;
    double wakeUpsPerSecond;
    /// Of those, the threads pushed off the processor by other programs.
    double preemptionsPerSecond;
    double framesDrawnPerSecond;
    double stepsPerSecond;
    /// What ended the rests in the window, and what needed frames in its frames, each with how often.
    std::map<QString, int> restEnders;
    std::map<QString, int> frameNeeders;
    /// The threads that woke more than once a second in the window.
    QString restlessThreads;

    /// More than the frame a second of a rest, and one to spare for where the window falls.
    bool isRestless(double seconds) const { return stepsPerSecond * seconds > seconds + 1; }
};

/// Watched from a thread of its own: a timer of the game's thread would end the frame loop's rest, and it would then
/// run for a while. It starts once the frame loop has had time to rest again after whatever came before.
Stillness watch(Meter& meter, double seconds) {
    std::atomic<qint64> steps = 0;
    std::atomic<bool> watching = false;
    std::map<QString, int> restEnders;
    std::map<QString, int> frameNeeders;
    const Subscription counting = world().frameStarted.subscribe([&] {
        ++steps;
        if (!watching) return;
        for (const QString& needer : world().needingFrames()) ++frameNeeders[needer];
    });
    const Subscription ending = world().restEnded.subscribe([&](const QString& why) {
        if (watching) ++restEnders[why];
    });
    Stillness still{};
    QEventLoop loop;
    std::thread watcher([&] {
        pthread_setname_np(pthread_self(), Meter::kWatcher);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const double processor = Meter::processorSeconds();
        const double wakeUps = Meter::wakeUps();
        const double preemptions = Meter::preemptions();
        const std::map<QString, double> threads = Meter::wakeUpsByThread();
        const qint64 drawn = meter.drawn;
        const qint64 stepped = steps;
        watching = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(qRound(seconds * 1000)));
        still = {.processorShare = (Meter::processorSeconds() - processor) / seconds * 100,
                 .wakeUpsPerSecond = (Meter::wakeUps() - wakeUps) / seconds,
                 .preemptionsPerSecond = (Meter::preemptions() - preemptions) / seconds,
                 .framesDrawnPerSecond = static_cast<double>(meter.drawn - drawn) / seconds,
                 .stepsPerSecond = static_cast<double>(steps - stepped) / seconds};
        still.restlessThreads = restlessThreads(threads, seconds);
        watching = false;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    watcher.join();
    still.restEnders = std::move(restEnders);
    still.frameNeeders = std::move(frameNeeders);
    return still;
}

/// What woke a screen that did not rest, and what needed its frames: the source of a run of frames in a window.
void printWakers(const Stillness& still, int indent) {
    const auto listed = [](const std::map<QString, int>& counts) {
        // A routine's wait is named apart from how long it had left.
        static const QRegularExpression kLeft(", for -?[0-9.]+ s$");
        std::map<QString, int> merged;
        for (const auto& [what, count] : counts) {
            QString kind = what;
            if (kind.contains(kLeft)) kind.replace(kLeft, ", with less than a second to wait");
            merged[kind] += count;
        }
        std::vector<std::pair<int, QString>> ranked;
        for (const auto& [what, count] : merged) ranked.emplace_back(count, what);
        std::ranges::sort(ranked, std::greater());
        QStringList said;
        for (const auto& [count, what] : ranked) said << QString("%1 (%2)").arg(what).arg(count);
        return said.isEmpty() ? QString("nothing") : said.join(", ");
    };
    std::printf("%*srests ended by %s\n", indent, "", qPrintable(listed(still.restEnders)));
    std::printf("%*sframes needed by %s\n", indent, "", qPrintable(listed(still.frameNeeders)));
}

/// The running QML timers and animations, and what needs frames of the world: what keeps a screen awake.
QStringList awakeners() {
    QStringList found = world().needingFrames();
    QSet<const QObject*> seen;
    const std::function<void(const QObject*)> visit = [&](const QObject* object) {
        if (seen.contains(object)) return;
        seen.insert(object);
        const bool isTimer = object->inherits("QQmlTimer");
        if ((isTimer || object->inherits("QQuickAbstractAnimation")) && object->property("running").toBool() &&
            !object->property("paused").toBool()) {
            const QQmlContext* context = qmlContext(object);
            const QString file = context ? context->baseUrl().fileName() : QString();
            found << (isTimer ? QString("a timer of %1 ms in %2").arg(object->property("interval").toInt()).arg(file)
                              : QString("%1 in %2").arg(object->metaObject()->className(), file));
        }
        for (const QObject* child : object->children()) visit(child);
        if (const auto* item = qobject_cast<const QQuickItem*>(object)) {
            for (const QQuickItem* child : item->childItems()) visit(child);
        }
    };
    visit(service<Stage>().window().contentItem());
    found.removeDuplicates();
    return found;
}

void measureMenu(Meter& meter) {
    playerSave().onboarding.politica = playerSave().onboarding.jaFezOnboarding = true;
    open(meter, "MainMenu");
    Meter::run(3);
    report("Resident at the menu", Meter::residentMiB(), 60, "MiB");
    const Stillness still = watch(meter, kStillSeconds);
    report("Processor at the menu, left alone", still.processorShare, 0.05, "%");
    report("Wake-ups a second at the menu", still.wakeUpsPerSecond, 1, "");
    std::printf("%-58s %8.2f\n", "  of them, pushed off the processor by other programs", still.preemptionsPerSecond);
    report("Frames drawn a second at the menu", still.framesDrawnPerSecond, 0, "");
    report("Frames of the world a second at the menu", still.stepsPerSecond, 1, "");
    if (still.wakeUpsPerSecond > 1) std::printf("Threads that woke: %s\n", qPrintable(still.restlessThreads));
    if (still.isRestless(kStillSeconds)) printWakers(still, 2);
    if (const QStringList awake = awakeners(); !awake.isEmpty())
        std::printf("The menu is kept awake by %s\n", qPrintable(awake.join(", ")));
}

/// The QML files that Qt has compiled in this process since `since`: it writes each to its disk cache.
int compiledSince(const QDateTime& since) {
    int compiled = 0;
    QDirIterator cached(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache", {"*.qmlc"},
                        QDir::Files);
    while (cached.hasNext()) {
        if (cached.nextFileInfo().lastModified() >= since) ++compiled;
    }
    return compiled;
}

/// A few screens that a player leaves alone, each watched for as long as the menu.
void measureStillScreens(Meter& meter, const QStringList& names) {
    for (const QString& name : names) {
        open(meter, name);
        Meter::run(kSettleSeconds);
        if (scenes().activeName() != name) {
            std::printf("%s left for %s while it settled\n", qPrintable(name), qPrintable(scenes().activeName()));
            continue;
        }
        const Stillness still = watch(meter, kStillSeconds);
        std::printf(
            "%-20s %5.2f %% of a processor, %4.1f wake-ups/s (%3.1f pushed off), %4.1f frames drawn/s, "
            "%4.1f world frames/s\n",
            qPrintable(name), still.processorShare, still.wakeUpsPerSecond, still.preemptionsPerSecond,
            still.framesDrawnPerSecond, still.stepsPerSecond);
        if (still.wakeUpsPerSecond > 1) std::printf("%22s%s\n", "", qPrintable(still.restlessThreads));
        if (still.isRestless(kStillSeconds)) printWakers(still, 22);
        if (const QStringList awake = awakeners(); !awake.isEmpty())
            std::printf("%22skept awake by %s\n", "", qPrintable(awake.join(", ")));
    }
    std::fflush(stdout);
}

/// Each scene, once it has settled: those that go on drawing have an animation of their own.
void measureStillScenes(Meter& meter, const QStringList& names) {
    for (const QString& name : names) {
        open(meter, name);
        Meter::run(kSettleSeconds);
        if (scenes().activeName() != name) continue;
        const Stillness still = watch(meter, kWatchSeconds);
        if (still.framesDrawnPerSecond == 0 && still.stepsPerSecond <= 1) continue;
        std::printf("%-28s draws %3.0f frames a second, steps the world %3.0f times, %5.1f %% of a processor\n",
                    qPrintable(name), still.framesDrawnPerSecond, still.stepsPerSecond, still.processorShare);
        std::printf("%30skept awake by %s\n", "", qPrintable(awakeners().join(", ")));
        printWakers(still, 30);
    }
    std::fflush(stdout);
}

QStringList sceneNames() {
    QStringList names = scenes().names();
    names.removeIf([](const QString& name) { return name.startsWith("soko") && name != "soko36"; });
    return names;
}

void measureScenes(Meter& meter) {
    const QStringList names = sceneNames();
    const QDateTime started = QDateTime::currentDateTime();
    std::pair<double, QString> heaviest;
    for (const char* visit : {"first", "later"}) {
        std::vector<std::pair<double, QString>> loads;
        for (const QString& name : names) {
            loads.emplace_back(open(meter, name), name);
            Meter::run(0.1);
            heaviest = std::max(heaviest, {Meter::residentMiB(), name});
        }
        std::ranges::sort(loads, std::greater());
        for (const auto& [time, name] : std::span(loads).first(3)) {
            report(QString("Slowest %1 load: %2").arg(visit, name), time, 50, "ms");
        }
    }
    report("QML files compiled while the game ran", compiledSince(started), 0, "");
    report("Resident in the heaviest scene: " + heaviest.second, heaviest.first, 90, "MiB");

    const double before = Meter::residentMiB();
    for (int change = kSceneChanges; change > 0; --change)
        open(meter, names[names.size() - 1 - (change - 1) % names.size()]);
    // Read as the figure before it was: a moment after the last scene came on.
    Meter::run(0.1);
    report(QString("Growth over %1 scene changes").arg(kSceneChanges), Meter::residentMiB() - before, 5, "MiB");
}

/// The pictures on the screen, and the bytes of their renderings.
std::pair<int, double> picturesShown(QQuickItem& item) {
    std::pair<int, double> shown;
    if (const auto* picture = qobject_cast<Picture*>(&item); picture && picture->isVisible()) {
        const double density =
            service<Stage>().canvas().scale() * item.window()->effectiveDevicePixelRatio() * picture->resolution;
        const QSizeF size = picture->paintedArea().size() * density;
        shown = {1, size.width() * size.height() * 4};
    }
    for (QQuickItem* child : item.childItems()) {
        const auto [count, bytes] = picturesShown(*child);
        shown.first += count;
        shown.second += bytes;
    }
    return shown;
}

/// Where the memory is: the resident share of each mapping, and the pictures on the screen.
void printMemoryUse(const QString& where) {
    const auto [pictures, bytes] = picturesShown(service<Stage>().canvas());
    printResidentByMapping(where);
    std::printf("  %d pictures shown, %.1f MiB drawn; %.1f MiB of renderings kept\n", pictures, bytes / (1024 * 1024),
                static_cast<double>(service<Artwork>().keptBytes()) / (1024 * 1024));
    const struct mallinfo2 heap = mallinfo2();
    constexpr double kMiB = 1024 * 1024;
    std::printf("  allocator: %.1f MiB in use and %.1f MiB free in its arenas, %.1f MiB in buffers of their own\n",
                static_cast<double>(heap.uordblks) / kMiB, static_cast<double>(heap.fordblks) / kMiB,
                static_cast<double>(heap.hblkhd) / kMiB);
    std::fflush(stdout);
}

/// The toolkit's floor beside the game's figure: the resident memory of an empty window, and of one with the modules
/// that the menu imports, each in a program that links Qt Quick alone.
void printToolkitFloor() {
    const QString program = QCoreApplication::applicationDirPath() + "/solvira-bench-empty";
    for (const char* kind : {"bare", "imports"}) {
        QProcess floor;
        floor.start(program, {kind});
        floor.waitForFinished();
        const QList<QByteArray> lines = floor.readAllStandardOutput().split('\n');
        if (lines.size() < 2) std::fprintf(stderr, "%s did not measure the floor\n", qPrintable(program));
        for (const QByteArray& line : lines.mid(0, 2)) std::printf("  %s\n", line.constData());
    }
    std::fflush(stdout);
}

/// Waits until the menu that the game opens on is drawn. The loads measured come after it, as for a player and as in
/// the figures held to the budget: the menu sets up what every screen shares, and its own first load is the first
/// frame.
void awaitTheMenu(Meter& meter) {
    awaitTheFirstScene();
    meter.runUntilDrawn();
    Meter::run(0.1);
}

/// Every scene's first load and a later one, slowest first: the figures behind the budget of scene loads.
void listLoads(Meter& meter) {
    awaitTheMenu(meter);
    const QStringList names = sceneNames();
    std::map<QString, std::array<double, 2>> loads;
    for (const int visit : {0, 1}) {
        for (const QString& name : names) {
            loads[name][visit] = open(meter, name);
            Meter::run(0.1);
        }
    }
    std::vector<std::pair<std::array<double, 2>, QString>> slowest;
    for (const auto& [name, times] : loads) slowest.emplace_back(times, name);
    std::ranges::sort(slowest, std::greater());
    std::puts("Scene                          first ms   later ms");
    for (const auto& [times, name] : slowest)
        std::printf("%-28s %10.1f %10.1f\n", qPrintable(name), times[0], times[1]);
    std::fflush(stdout);
}

/// The scenes named, one after the other, three times over: a profiler can follow the loads alone through `open`.
/// Between loads, what the last scene left behind is given back, as it is for a player and in `loads`. Under callgrind,
/// each load is a profile of its own, of all threads ("load 2 of Home"), and so is what comes between loads.
void openEach(Meter& meter, const QStringList& names) {
    awaitTheMenu(meter);
    for (int visit = 1; visit <= 3; ++visit) {
        for (const QString& name : names) {
            dumpProfile("before");
            const double time = open(meter, name);
            dumpProfile(QString("load %1 of %2").arg(visit).arg(name));
            std::printf("%-28s %6.1f ms\n", qPrintable(name), time);
            Meter::run(0.1);
        }
    }
}

/// Taps a control of the game itself, or else the middle of the field.
void tapAbout() {
    static const QStringList kLeaving = {"pauseButton", "helpButton", "backButton", "levelsButton", "shareButton"};
    QQuickItem& canvas = service<Stage>().canvas();
    std::vector<ScreenItem> controls = Screen(canvas).items();
    std::erase_if(controls, [](const ScreenItem& item) {
        return item.kind != ScreenItem::Kind::Control || !item.enabled || !item.reachable ||
               kLeaving.contains(item.name);
    });
    const QRectF area = controls.empty() ? canvas.boundingRect() : service<Random>().pick(controls).area;
    QTest::mouseClick(&service<Stage>().window(), Qt::LeftButton, {}, canvas.mapToScene(area.center()).toPoint());
}

/// Taps the control of that name, if the screen shows it.
bool tapNamed(const QString& name) {
    QQuickItem& canvas = service<Stage>().canvas();
    for (const ScreenItem& item : Screen(canvas).items()) {
        if (item.name != name || !item.enabled || !item.reachable) continue;
        QTest::mouseClick(&service<Stage>().window(), Qt::LeftButton, {},
                          canvas.mapToScene(item.area.center()).toPoint());
        return true;
    }
    return false;
}

/// The store opens from the planning of its list, as for a player: opened alone it has nothing to buy.
void openGame(Meter& meter, const GameInfo& game) {
    if (game.jogo != Jogo::Mercado) {
        open(meter, game.sceneOfLevel(kLastLevel));
        return;
    }
    // Its one-time tip on reordering the list would cover the way to the store.
    service<Preferences>().setInt("mercado_primeiravez", 0);
    open(meter, "ReorganizarLista_Mercado");
    Meter::run(1);
    if (!tapNamed("goToStoreButton")) std::fprintf(stderr, "The market's planning shows no way to the store\n");
    for (int wait = 0; wait < 50 && scenes().activeName() != "Mercadov2"; ++wait) Meter::run(0.1);
}

void measureGames(Meter& meter) {
    QElapsedTimer timer;
    std::vector<double> steps;
    const Subscription start = world().frameStarted.subscribe([&] { timer.start(); });
    const Subscription end = world().frameEnded.subscribe([&] { steps.push_back(Meter::millisecondsOf(timer)); });
    for (const GameInfo& game : allGames()) {
        service<Preferences>().setInt(game.levelKey(), game.storedLevel(kLastLevel));
        openGame(meter, game);
        Meter::run(1);
        steps.clear();
        meter.frames.clear();
        for (int tap = 0; tap < kTapsPerGame; ++tap) {
            tapAbout();
            Meter::run(0.5);
        }
        const double mean = std::accumulate(steps.begin(), steps.end(), 0.0) / static_cast<double>(steps.size());
        report(game.id + ", level 36: logic of a frame", mean, 1, "ms");
        report(QString("%1, level 36: 99 % of %2 frames").arg(game.id).arg(meter.frames.size()),
               percentile(meter.frames, 0.99), 16.7, "ms");
    }
}

/// Every level played, and a mood and a score for every day of a year.
GamesWrapper yearOldSave() {
    GamesWrapper save;
    const auto fill = [](auto&... records) {
        const auto play = [](auto& level) {
            level.stars = 3;
            level.bestTime = 45.678F;
            level.report = "12|3|45,678|3";
        };
        (std::ranges::for_each(records.levels, play), ...);
    };
    fill(save.corrida, save.mercado, save.jardim, save.gatinhos, save.imas, save.origami, save.rostos, save.contador);
    for (int day = 0; day < 365; ++day) {
        service<Clock>().set(service<Clock>().now().addDays(1));
        save.humor.AddHumor(1 + day % 5);
        save.dadosTreino.SalvarPontuacaoTreino(static_cast<Habilidades>(day % 4), 1000);
    }
    return save;
}

void EncipherYearOldSave(benchmark::State& state) {
    const GamesWrapper save = yearOldSave();
    for (auto _ : state) benchmark::DoNotOptimize(FileEncryption::Encrypt(save.toJson(), savePassPhrase()));
    state.SetLabel("budget 5 ms");
}
BENCHMARK(EncipherYearOldSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const QTemporaryDir home;
    Driver::prepareProcess();
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    // The game as a player runs it: from the units compiled at build time.
    qunsetenv("QML_DISABLE_DISK_CACHE");
    setPrintedLogLevel(LogLevel::Error);
    Meter meter(argc, argv);
    const QString part = Meter::arguments().value(1);

    if (part == "empty") {
        QQuickWindow window;
        window.resize(LaunchOptions().windowSize);
        window.show();
        announceFirstFrame(meter);
        return 0;
    }
    if (part == "qml") {
        showPlainQml(meter);
        return 0;
    }
    if (part != "game" && part != "menu" && part != "open" && part != "memory" && part != "resting")
        reportFirstFrames();
    if (part == "start") return 0;

    const Application game({.seed = 1});
    if (part == "game") {
        announceFirstFrame(meter);
        return 0;
    }
    if (part == "menu") {
        announceFirstScene(meter);
        return 0;
    }
    if (part == "loads") {
        listLoads(meter);
        return 0;
    }
    if (part == "open") {
        openEach(meter, Meter::arguments().mid(2));
        return 0;
    }
    measureMenu(meter);
    if (part == "memory") {
        printMemoryUse("At the menu");
        printToolkitFloor();
    }
    if (part == "resting") {
        // Only what a screen costs while it is left alone: these screens, or a few and then every scene.
        const QStringList chosen = Meter::arguments().mid(2);
        measureStillScreens(meter, chosen.isEmpty() ? kStillScreens : chosen);
        if (chosen.isEmpty()) measureStillScenes(meter, sceneNames());
        return 0;
    }
    if (part == "still") {
        // Before the scene changes: each logs an event, and the analytics send their queue at one event a second,
        // which would keep every screen measured after them awake for minutes.
        measureStillScreens(meter, kStillScreens);
        measureStillScenes(meter, sceneNames());
        return 0;
    }
    measureScenes(meter);
    if (part == "memory") {
        open(meter, "Respiracao");
        Meter::run(0.1);
        printMemoryUse("In Respiracao, after every scene");
        return 0;
    }
    measureGames(meter);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
