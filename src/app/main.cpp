/*
 * Starts the program: it reads the command line, picks a renderer, sizes the window to the screen
 * and runs the game until the event loop ends. The options are read before the graphical
 * application exists, and the window size is filled in after, since it needs a screen. A
 * std::runtime_error during the start is logged and becomes a failing exit code.
 */
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "app/Application.h"
#include "app/QuitSignals.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/stage/Stage.h"
#include "platform/desktop/Fonts.h"

using namespace solvira;

namespace {

constexpr double kShareOfScreenHeight = 0.9;

void nameApplication() {
    QCoreApplication::setApplicationName("solvira");
    QCoreApplication::setApplicationVersion(SOLVIRA_VERSION);
}

/// Reads the command line without a display, so that --help and --version work anywhere.
LaunchOptions readCommandLine(int argc, char** argv) {
    // Qt allows one application object at a time. This one is gone when the function returns,
    // before main() makes the graphical one.
    const QCoreApplication application(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    parser.setApplicationDescription("Solvira, a brain-training game for older adults.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({{"data-dir", "Keeps the player's files in DIR.", "DIR"},
                       {"settings", "Reads settings from the JSON file FILE.", "FILE"},
                       {"scene", "Opens the scene NAME first.", "NAME", LaunchOptions().firstScene}});
    parser.process(application);
    // showHelp() ends the process, so a stray argument does not reach the return below.
    if (!parser.positionalArguments().isEmpty()) parser.showHelp(EXIT_FAILURE);
    return {.dataDir = parser.value("data-dir"),
            .settingsFile = parser.value("settings"),
            .firstScene = parser.value("scene")};
}

void chooseRenderer() {
    // The threaded loop's clock drifts, and OpenGL without a GPU is ten times slower than the software renderer.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Device nodes such as renderD128 are neither files nor folders to QDir, and are listed only
    // with the System filter.
    const bool hasGpu = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
    if (!hasGpu && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        // This has to be set before the first QQuickWindow is made. A backend named in the
        // environment takes precedence.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

// The largest size of the canvas's proportions that fits within 90% of the available width and
// height. On 1000 free pixels of height it is at most 900 tall.
QSize portraitSizeFor(const QScreen& screen) {
    return QSize(Stage::kCanvasWidth, Stage::kCanvasHeight)
        .scaled(screen.availableSize() * kShareOfScreenHeight, Qt::KeepAspectRatio);
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options = readCommandLine(argc, argv);
    chooseRenderer();
    skipWebFontCopies();
    const QGuiApplication application(argc, argv);
    nameApplication();
    QGuiApplication::setWindowIcon(QIcon(contentPath("ui/art/icon.svg")));
    options.windowSize = portraitSizeFor(*QGuiApplication::primaryScreen());

    try {
        // Declared before the game and so destroyed after it: a signal that comes during the start
        // or the shutdown still meets the handler. One that comes during the start stays readable
        // in the descriptor until the event loop runs.
        const QuitSignals quitSignals;
        const Application game(options);
        // With the stage as context, the connection ends when the stage does, and no later change
        // of focus reaches a world that is gone.
        QObject::connect(&application, &QGuiApplication::applicationStateChanged, &service<Stage>(),
                         [](Qt::ApplicationState state) { world().setFocus(state == Qt::ApplicationActive); });
        return QGuiApplication::exec();
    } catch (const std::runtime_error& error) {
        logError(error.what());
        return EXIT_FAILURE;
    }
}
