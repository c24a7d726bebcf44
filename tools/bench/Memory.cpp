/*
 * Reads the kernel's accounting in /proc/self/smaps and adds up resident sizes under readable
 * group names. The parser remembers the group of the latest header line, and the Rss line that
 * follows is booked to it. Printing takes one fresh reading and derives both total and list from
 * it.
 */
#include "Memory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <cstdio>
#include <fstream>
#include <string>

namespace solvira {

namespace {

/// The group of a mapping, from the path or name at the end of its line in /proc/self/smaps.
QString groupOf(const QString& path) {
    if (path.isEmpty()) return "anonymous (thread stacks, large buffers, arenas)";
    if (path.startsWith('[')) return path;
    if (path == QCoreApplication::applicationFilePath()) return "the program";
    const QString name = QFileInfo(path).fileName();
    if (path.startsWith("/usr/share/fonts")) return "fonts";
    // Cutting at ".so" drops the version too: "libfoo.so.6" becomes "libfoo".
    if (name.endsWith(".so") || name.contains(".so.")) return name.section(".so", 0, 0);
    return "other files";
}

}  // namespace

std::vector<MemoryShare> residentByMapping() {
    QHash<QString, double> kib;
    std::ifstream smaps("/proc/self/smaps");
    QString group;
    for (std::string line; std::getline(smaps, line);) {
        const QString text = QString::fromStdString(line);
        // A mapping's first line starts with its address range, "7f12a000-7f12b000 r-xp ...".
        if (!text.isEmpty() && text.front().isLetterOrNumber() && text.contains('-') &&
            text.section(' ', 0, 0).contains('-')) {
            // Everything after the inode field is taken, so a path with spaces stays whole;
            // trimming removes the padding, and an unnamed mapping gives an empty string.
            group = groupOf(text.section(' ', 5).trimmed());
        } else if (text.startsWith("Rss:")) {
            kib[group] += text.section(':', 1).trimmed().section(' ', 0, 0).toDouble();
        }
    }
    std::vector<MemoryShare> shares;
    for (const auto& [what, size] : kib.asKeyValueRange()) shares.push_back({what, size / 1024});
    std::ranges::sort(shares, std::greater(), &MemoryShare::residentMiB);
    return shares;
}

void printResidentByMapping(const QString& heading) {
    double total = 0;
    const std::vector<MemoryShare> shares = residentByMapping();
    for (const MemoryShare& share : shares) total += share.residentMiB;
    std::printf("%s: %.1f MiB resident\n", qPrintable(heading), total);
    for (const MemoryShare& share : shares) {
        // Groups below 0.3 MiB are not listed but still count in the total, so the lines can add
        // up to less than the heading.
        if (share.residentMiB >= 0.3) std::printf("  %-50s %7.1f MiB\n", qPrintable(share.what), share.residentMiB);
    }
    std::fflush(stdout);
}

}  // namespace solvira
