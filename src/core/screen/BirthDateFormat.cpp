/*
 * Compares the text's length with the previous one to tell typing from deleting.
 */
#include "core/screen/BirthDateFormat.h"

namespace solvira {

namespace {

constexpr int kEndOfDay = 2;
constexpr int kEndOfMonth = 5;

}  // namespace

QString BirthDateFormat::format(QString text) {
    const bool atSlash = text.size() == kEndOfDay || text.size() == kEndOfMonth;
    const bool deleting = text.size() < prevLength;
    const bool foreign = !text.isEmpty() && !text.back().isDigit() && text.back() != '/';
    // Typing "12" gives "12/"; deleting that slash leaves "12", which is cut to "1" so that the
    // slash does not return at once.
    if (foreign || text.endsWith("//") || (atSlash && deleting)) {
        text.chop(1);
    } else if (atSlash) {
        text += '/';
    }
    prevLength = static_cast<int>(text.size());
    return text;
}

}  // namespace solvira
