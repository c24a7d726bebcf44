// Plays the game without a display: one command per input line, one line of JSON per answer. See README.md.

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <iostream>

#include "support/driver/CommandLine.h"
#include "support/driver/Driver.h"

using namespace solvira;

namespace {

// The exception reaches the catch in main, which logs the text and exits with failure, so this
// must run inside that try block.
void require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

LaunchOptions readOptions(const QString& scratchFolder) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays Solvira without a display, on virtual time.");
    parser.addHelpOption();
    parser.addOptions(
        {{"data-dir", "Keeps the player's files in DIR (default: a temporary one).", "DIR", scratchFolder},
         {"settings", "Reads settings from the JSON file FILE.", "FILE"},
         {"seed", "Seeds the random source.", "N", "1"},
         {"language", "The device's language, pt or en.", "LANGUAGE", "pt"},
         {"size", "The window's size in pixels.", "WxH", "1080x1920"},
         {"clock", "Starts the calendar at this local time.", "ISO-DATE-TIME"}});
    // Reads the arguments from the application object, which must already exist. On --help or an
    // unknown option it ends the process here.
    parser.process(*QCoreApplication::instance());

    LaunchOptions options{.dataDir = parser.value("data-dir"), .settingsFile = parser.value("settings")};
    bool isNumber = false;
    // toUInt also returns 0 on failure, so only the flag tells a seed of 0 from bad text or a
    // negative number.
    options.seed = parser.value("seed").toUInt(&isNumber);
    require(isNumber, "--seed takes a whole number");

    const QString language = parser.value("language");
    require(language == "pt" || language == "en", "--language takes pt or en");
    options.language = language == "pt" ? Language::Portuguese : Language::English;

    const QString size = parser.value("size");
    // "1080x1920" splits into 1080 and 1920. Text that is not a number becomes 0, and isEmpty is
    // true if either side is below 1, so one check covers both. "1080x1920x2" fails too, as its
    // second part is "1920x2".
    options.windowSize = {size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()};
    require(!options.windowSize.isEmpty(), "--size takes a size such as 1080x1920");

    // Without --clock the empty text gives an invalid time, which is accepted and passed on as it
    // is.
    options.clock = QDateTime::fromString(parser.value("clock"), Qt::ISODate);
    require(options.clock.isValid() || !parser.isSet("clock"), "--clock takes a time such as 2027-03-01T10:00:00");
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    Driver::prepareProcess();
    const QGuiApplication application(argc, argv);
    // Declared before the driver so that it is destroyed after it: the folder is deleted only once
    // the driver is gone.
    const QTemporaryDir scratchFolder;
    try {
        Driver driver(readOptions(scratchFolder.path()));
        for (std::string line; std::getline(std::cin, line);) {
            // Input with Windows line ends leaves a carriage return that getline keeps.
            const QString command = QString::fromStdString(line).remove('\r');
            if (command.trimmed().isEmpty()) continue;
            // Invalid UTF-8 is replaced because dump would otherwise throw a type the catch below
            // does not handle. endl flushes, so a caller waiting on a pipe gets each answer at
            // once.
            std::cout << runCommand(driver, command).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        }
    } catch (const std::runtime_error& error) {
        logError(error.what());
        return EXIT_FAILURE;
    }
}
