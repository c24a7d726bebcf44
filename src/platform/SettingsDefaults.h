#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace solvira {

/// One known setting. Its default also fixes its type: text, integer or flag.
struct SettingRow {
    const char* key;
    QVariant fallback;
    /// Says what is wrong with a value of the right type, or returns an empty text.
    QString (*problemWith)(const QVariant& value) = nullptr;
};

/// Every setting that the app knows.
std::vector<SettingRow> settingsDefaults();

}  // namespace solvira
