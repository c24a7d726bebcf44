#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The text forms of dates and reals in the save, the preference store and the analytics pool.
// Dates keep one form whatever the language, so that changing it never loses a streak.

namespace solvira {

/// "dd/MM/yyyy HH:mm:ss".
QString storedDateTime(const QDateTime& moment);
/// "yyyy/MM/dd".
QString storedDay(QDate day);
/// "MM/yy".
QString storedMonth(QDate day);
/// Reads the form of `storedDateTime` or of `storedDay` (as the start of that day); nothing for any other text.
std::optional<QDateTime> parseStoredDate(const QString& text);

/// The shortest text that reads back as `value`, with a decimal point.
QString invariantReal(float value);
/// The same with the decimal mark of the device's language.
QString storedReal(float value);
/// Reads a real written with either decimal mark.
std::optional<float> parseStoredReal(const QString& text);

}  // namespace solvira
