/*
 * Lays a JSON file over the table of defaults and hands out values by dotted key. The constructor
 * fills the map with the defaults; load then walks the parsed file and passes each leaf to set, so
 * a file and a direct caller meet the same checks. The helpers throw SettingsError without the
 * path, and load catches it once to put the path in front.
 */
#include "platform/Settings.h"

#include <algorithm>

#include "engine/Json.h"
#include "platform/Files.h"
#include "platform/SettingsDefaults.h"

namespace solvira {
namespace {

[[noreturn]] void refuse(const QString& message) {
    throw SettingsError(message.toStdString());
}

[[noreturn]] void refuseKey(const QString& key, const QString& problem) {
    refuse(QString("\"%1\" %2").arg(key, problem));
}

QString describeType(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool: return "true or false";
        case QMetaType::Int: return "a whole number";
        default: return "a text";
    }
}

/// Invalid for a kind of value that no setting has.
QVariant toVariant(const Json& value) {
    if (value.is_string()) return value.get<QString>();
    if (value.is_boolean()) return value.get<bool>();
    // The comparison drops integers beyond int: 3000000000 comes back from get<int>() as another
    // number, so the result is invalid and set refuses it by type. Fractions are refused the same
    // way, even 10.0.
    if (value.is_number_integer() && value == value.get<int>()) return value.get<int>();
    return {};
}

// The added dot asks for a whole path segment: "cloud" is a group because of "cloud.project", but
// "clo" is not.
bool isGroup(const QString& key) {
    return std::ranges::any_of(settingsDefaults(),
                               [&](const SettingRow& row) { return QString(row.key).startsWith(key + '.'); });
}

void overlay(Settings& settings, const Json& group, const QString& prefix) {
    for (const auto& [name, value] : group.items()) {
        const QString key = prefix + QString::fromStdString(name);
        if (value.is_object() && isGroup(key)) {
            overlay(settings, value, key + '.');
        } else {
            settings.set(key, toVariant(value));
        }
    }
}

Json parseObject(const QString& path) {
    const std::optional<QByteArray> contents = Files::read(path);
    if (!contents) refuse("the file cannot be read");
    try {
        Json json = Json::parse(contents->begin(), contents->end());
        if (!json.is_object()) refuse("the file must hold a JSON object");
        return json;
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may be a secret.
        refuse(QString("line %1 is not valid JSON").arg(contents->left(qsizetype(error.byte) - 1).count('\n') + 1));
    } catch (const Json::out_of_range&) {
        // A number such as 1e999 overflows a double, which the parser reports apart from syntax
        // errors.
        refuse("a number is too large");
    }
}

// Tests for the key first, because reading a missing key from the map would give an invalid value
// that converts to an empty text, 0 or false.
QVariant known(const QVariantMap& values, const QString& key) {
    if (!values.contains(key)) refuseKey(key, "is not a known setting");
    return values[key];
}

}  // namespace

Settings::Settings() {
    for (const SettingRow& row : settingsDefaults()) values_[row.key] = row.fallback;
}

Settings Settings::load(const QString& path) {
    try {
        Settings settings;
        overlay(settings, parseObject(path), {});
        return settings;
    } catch (const SettingsError& error) {
        refuse(path + ": " + error.what());
    }
}

QString Settings::text(const QString& key) const {
    return known(values_, key).toString();
}

int Settings::integer(const QString& key) const {
    return known(values_, key).toInt();
}

bool Settings::flag(const QString& key) const {
    return known(values_, key).toBool();
}

void Settings::set(const QString& key, const QVariant& value) {
    const QVariant current = known(values_, key);
    // An invalid value from toVariant (null, an array, a fraction) matches no default's type and
    // ends here. As values_ keeps the types of the defaults, the three getters convert without a
    // check.
    if (value.typeId() != current.typeId()) refuseKey(key, "must be " + describeType(current));
    for (const SettingRow& row : settingsDefaults()) {
        if (key != row.key || !row.problemWith) continue;
        if (const QString problem = row.problemWith(value); !problem.isEmpty()) refuseKey(key, problem);
    }
    // Assigned after the checks, so a refused value leaves the earlier one in place.
    values_[key] = value;
}

}  // namespace solvira
