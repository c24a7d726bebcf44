/*
 * Reads the version text from the settings, splits it at the dots into numbers and compares such
 * lists place by place.
 */
#include "core/save/AppVersion.h"

#include <QStringList>

#include "engine/App.h"
#include "platform/Settings.h"

namespace solvira {

QString appVersion() {
    return service<Settings>().text("version");
}

std::optional<Version> parseVersion(const QString& text) {
    Version version;
    for (const QString& part : text.split('.')) {
        bool isNumber = false;
        version.push_back(part.toInt(&isNumber));
        // An empty text splits into one empty part, so it gives nothing too.
        if (!isNumber) return std::nullopt;
    }
    return version;
}

Version intVersion() {
    // The settings accept no other form.
    return parseVersion(appVersion()).value();
}

int compareVersions(const Version& first, const Version& second) {
    // {2, 4} against {2, 4, 1} gives 0, while {2, 4, 1} against {2, 4} gives 1.
    for (size_t i = 0; i < first.size(); ++i) {
        const int other = i < second.size() ? second[i] : 0;
        if (first[i] != other) return first[i] > other ? 1 : -1;
    }
    return 0;
}

}  // namespace solvira
