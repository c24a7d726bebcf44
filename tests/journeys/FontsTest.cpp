#include <QFile>

#include "support/AppTest.h"

namespace solvira {
namespace {

/// The font files that the process has mapped.
QStringList mappedFonts() {
    QFile maps("/proc/self/maps");
    QStringList fonts;
    if (!maps.open(QIODevice::ReadOnly)) return fonts;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line.mid(line.indexOf('/')));
        if (line.contains('/') && (path.endsWith(".ttf") || path.endsWith(".otf")) && !fonts.contains(path))
            fonts += path;
    }
    return fonts;
}

using Fonts = AppTest;

// Every text names the game's font, and the toolkit's default family, drawn nowhere, would still be loaded for its
// metrics and held for as long as the game.
TEST_F(Fonts, TheHubLoadsOnlyTheGamesOwn) {
    const QStringList before = mappedFonts();
    launch("Home").wait(3);
    for (const QString& font : mappedFonts()) {
        if (before.contains(font)) continue;
        EXPECT_TRUE(font.contains("Andika") || font.contains("MaterialIcons")) << font.toStdString();
    }
}

}  // namespace
}  // namespace solvira
