/*
 * Converts dates and reals to their stored text and back. Writing a real may follow the device's
 * language, but reading accepts both decimal marks, so a change of language leaves stored values
 * readable.
 */
#include "core/save/StoredText.h"

#include <array>
#include <charconv>

#include "engine/App.h"
#include "platform/Device.h"

namespace solvira {

namespace {
// Used for both writing and reading: with another format here, date texts already stored would no
// longer parse.
constexpr const char* kDateTimeFormat = "dd/MM/yyyy HH:mm:ss";
constexpr const char* kDayFormat = "yyyy/MM/dd";
}  // namespace

QString storedDateTime(const QDateTime& moment) {
    return moment.toString(kDateTimeFormat);
}

QString storedDay(QDate day) {
    return day.toString(kDayFormat);
}

QString storedMonth(QDate day) {
    return day.toString("MM/yy");
}

std::optional<QDateTime> parseStoredDate(const QString& text) {
    if (const QDateTime moment = QDateTime::fromString(text, kDateTimeFormat); moment.isValid()) return moment;
    if (const QDate day = QDate::fromString(text, kDayFormat); day.isValid()) return day.startOfDay();
    return std::nullopt;
}

QString invariantReal(float value) {
    std::array<char, 32> digits{};
    // Without a precision argument, `to_chars` gives the shortest digits that restore the float,
    // so 0.1f becomes "0.1".
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

QString storedReal(float value) {
    const bool usesComma = service<Device>().language() == Language::Portuguese;
    return usesComma ? invariantReal(value).replace('.', ',') : invariantReal(value);
}

std::optional<float> parseStoredReal(const QString& text) {
    bool readable = false;
    // "0,5" and "0.5" both give 0.5. Grouped digits do not pass: "1.234,5" turns into "1.234.5"
    // and yields nothing.
    const float value = QString(text).replace(',', '.').toFloat(&readable);
    return readable ? std::optional(value) : std::nullopt;
}

}  // namespace solvira
