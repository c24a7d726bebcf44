/*
 * Runs one text command against the driver and answers in JSON. The line is split at its first
 * space; the name picks a handler from a table, and the handler asks for the rest in the form it
 * needs. Bad arguments and driver failures travel as DriverError and become an answer with "ok"
 * false and the message, while handlers that have results add them to the answer.
 */
#include "support/driver/CommandLine.h"

#include <QKeySequence>
#include <map>

#include "engine/Clock.h"
#include "engine/Reachability.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"
#include "support/driver/Driver.h"
#include "support/driver/Legibility.h"

namespace solvira {

namespace {

constexpr double kLargestNumber = 1e6;

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(QString text) : text_(std::move(text)) {}

    // Keeps leading and trailing spaces, which text() strips, because typed input may need them.
    QString verbatim() const { return text_; }

    QString text() const {
        if (text_.trimmed().isEmpty()) throw DriverError("an argument is missing");
        return text_.trimmed();
    }

    /// Empty unless every word is a number.
    std::vector<double> numbers() const {
        // One bad word empties the whole list: "10 x" gives nothing, so point() then fails on the
        // count, and the tap command takes the text as a name instead.
        std::vector<double> numbers;
        for (const QString& word : text_.split(' ', Qt::SkipEmptyParts)) {
            bool isNumber = false;
            numbers.push_back(word.toDouble(&isNumber));
            if (!isNumber || !(std::abs(numbers.back()) <= kLargestNumber)) return {};
        }
        return numbers;
    }

    double seconds() const {
        const std::vector<double> given = numbers();
        // Zero is allowed. Text that is no number arrives as an empty list and fails on the count.
        if (given.size() != 1 || given[0] < 0) throw DriverError("expected a number of seconds");
        return given[0];
    }

    QPointF point() const {
        const std::vector<double> given = numbers();
        if (given.size() != 2) throw DriverError("expected X Y");
        return {given[0], given[1]};
    }

    std::vector<QPointF> path() const {
        const std::vector<double> given = numbers();
        // A path needs at least two points and complete pairs: "0 0 100 50" gives (0, 0) and (100,
        // 50), while five numbers are refused.
        if (given.size() < 4 || given.size() % 2 != 0) throw DriverError("expected X1 Y1 X2 Y2 ...");
        std::vector<QPointF> points;
        for (size_t i = 0; i < given.size(); i += 2) points.emplace_back(given[i], given[i + 1]);
        return points;
    }

    bool onOrOff() const {
        if (text() != "on" && text() != "off") throw DriverError("expected on or off");
        return text() == "on";
    }

    QDateTime dateTime() const {
        const QDateTime given = QDateTime::fromString(text(), Qt::ISODate);
        if (!given.isValid()) throw DriverError("expected a date and time such as 2027-03-01T10:00:00");
        return given;
    }

    Qt::Key key() const {
        const QKeySequence keys = QKeySequence::fromString(text());
        // A sequence of several chords, such as "A, B", has a count above 1 and is refused.
        if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown) throw DriverError("unknown key " + text());
        return keys[0].key();
    }

private:
    QString text_;
};

Json describe(const ScreenItem& item) {
    // Indexed by the numeric value of the item's kind, so the order here must match that enum.
    static constexpr const char* kKinds[] = {"control", "input", "text"};
    return {{"name", item.name},
            {"kind", kKinds[static_cast<int>(item.kind)]},
            {"x", qRound(item.area.x())},
            {"y", qRound(item.area.y())},
            {"w", qRound(item.area.width())},
            {"h", qRound(item.area.height())},
            {"text", item.text},
            {"pixelSize", item.pixelSize},
            {"color", item.color.isValid() ? item.color.name() : QString()},
            {"enabled", item.enabled},
            {"reachable", item.reachable},
            {"truncated", item.truncated}};
}

void carryOut(Driver& driver, const QString& command, const Arguments& given, Json& answer) {
    // The table is rebuilt for each command. Its handlers hold references to this call's arguments
    // and answer, so they must run before it returns, and arguments are parsed only by the handler
    // chosen. For a tap, exactly two numbers mean a point and anything else a name: "tap 10 20"
    // against "tap walkUp".
    const std::map<QString, std::function<void()>> commands = {
        {"scenes", [&] { answer["scenes"] = scenes().names(); }},
        {"scene", [&] { driver.loadScene(given.text()); }},
        {"wait", [&] { driver.wait(given.seconds()); }},
        {"tap", [&] { given.numbers().size() == 2 ? driver.tap(given.point()) : driver.tap(given.text()); }},
        {"drag", [&] { driver.drag(given.path()); }},
        {"press", [&] { driver.press(given.point()); }},
        {"release", [&] { driver.release(); }},
        {"scroll", [&] { driver.scrollTo(given.text()); }},
        {"type", [&] { driver.type(given.verbatim()); }},
        {"key", [&] { driver.key(given.key()); }},
        {"clock", [&] { service<Clock>().set(given.dateTime()); }},
        {"network", [&] { service<Reachability>().setOnline(given.onOrOff()); }},
        {"focus", [&] { world().setFocus(given.onOrOff()); }},
        {"shot",
         [&] {
             if (!driver.screenshot().save(given.text(), "PNG")) throw DriverError("cannot write " + given.text());
         }},
        {"items",
         [&] {
             // Set first so that a screen without items answers with an empty array.
             answer["items"] = Json::array();
             for (const ScreenItem& item : driver.items()) answer["items"].push_back(describe(item));
         }},
        {"check", [&] { answer["problems"] = legibilityProblems(driver); }},
        {"state", [&] { answer.update(driver.state()); }},
    };
    const auto found = commands.find(command);
    // An empty line, or one that begins with a space, has an empty name and ends here too.
    if (found == commands.end()) throw DriverError("unknown command " + command);
    found->second();
}

}  // namespace

Json runCommand(Driver& driver, const QString& line) {
    try {
        // Success is assumed at first. When a handler throws, this object is dropped with anything
        // already added, and a new one reports the error; exceptions of types other than
        // DriverError pass on to the caller.
        Json answer = {{"ok", true}};
        carryOut(driver, line.section(' ', 0, 0), Arguments(line.section(' ', 1)), answer);
        return answer;
    } catch (const DriverError& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace solvira
