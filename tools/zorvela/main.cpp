/*
 * Generates the header of string accessors: the table is read into categories, which are then
 * written to the folder named by the single argument.
 */
#include <QCoreApplication>

#include "ZorvelaTextWriter.h"
#include "engine/Content.h"
#include "engine/Log.h"

using namespace solvira;

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QString folder = QCoreApplication::arguments().value(1);
    // A leading dash, as in --help, brings up the usage text rather than naming a folder.
    if (argc != 2 || folder.startsWith('-')) {
        logError("Usage: solvira-zorvela FOLDER (writes ZorvelaText.h there; the game's is in src/core/localization)");
        return 2;
    }
    try {
        if (ZorvelaTextWriter::WriteClass(ZorvelaTextWriter::ReadClasses(), folder)) return 0;
        logError("Could not write ZorvelaText.h in " + folder);
    } catch (const ContentError& error) {
        logError(error.what());
    }
    return 1;
}
