/*
 * Looks values up by name in a dictionary, flags each write as a change, and converts time stamps
 * with one shared format so that both directions agree.
 */
#include "core/save/records/GameData.h"

#include "engine/Log.h"

namespace solvira {

namespace {
constexpr const char* kStampFormat = "yyyyMMddHHmmss";
}

QVariant GameData::GetData(const QString& dataName, const QVariant& defaultValue) const {
    // The default serves a missing key only; a stored empty value is returned as it is.
    if (const QVariant* value = info.find(dataName)) return *value;
    logWarning("Could not find data with name: " + dataName);
    return defaultValue;
}

void GameData::SetData(const QString& dataName, const QVariant& value) {
    info[dataName] = value;
    dirty = true;
}

QDateTime GameData::parseData(const QString& text) {
    const QDateTime date = QDateTime::fromString(text, kStampFormat);
    return date.isValid() ? date : QDate(1, 1, 1).startOfDay();
}

QString GameData::dateToString(const QDateTime& date) {
    return date.toString(kStampFormat);
}

}  // namespace solvira
