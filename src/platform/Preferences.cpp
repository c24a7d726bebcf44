/*
 * Keeps typed values in a map, loaded once from a JSON file and written back as a whole. Setters,
 * remove() and clear() change the map and call saveSoon(), which marks it dirty and starts a
 * timer; the timer, an explicit save() or the destructor then writes it.
 */
#include "platform/Preferences.h"

#include <cmath>

#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "platform/JsonFile.h"

namespace solvira {
namespace {

// Long enough for a burst of changes to cost one write.
constexpr std::chrono::milliseconds kAutosaveDelay{250};

}  // namespace

Preferences::Preferences(QString path) : path_(std::move(path)) {
    readJsonFile(path_, [this](const Json& stored) {
        for (const auto& [name, value] : stored.items()) {
            const QString key = QString::fromStdString(name);
            // The JSON type decides the held type. Reals are written with a decimal point or
            // exponent, so 1.0 comes back as a double and getReal() still finds it.
            if (value.is_string()) {
                values_[key] = value.get<QString>();
            } else if (value.is_number_float()) {
                values_[key] = value.get<double>();
            } else if (value.is_number_integer() && value == value.get<int>()) {
                // The comparison rejects integers that do not fit an int: 3000000000 would change
                // in the conversion. Like booleans, lists and null, they end in the warning.
                values_[key] = value.get<int>();
            } else {
                logWarning(QString("The preference \"%1\" has an unusable value and is ignored").arg(key));
            }
        }
    });
    autosave_.setSingleShot(true);
    autosave_.setInterval(kAutosaveDelay);
    autosave_.callOnTimeout([this] { save(); });
    // It only writes the file.
    restThroughTimersOf(autosave_);
}

Preferences::~Preferences() {
    // Catches changes made since the timer last fired.
    save();
}

template <class T>
T Preferences::get(const QString& key, const T& fallback) const {
    const auto found = values_.find(key);
    // get_if() gives null when the key holds another type, so that case takes the fallback just as
    // a missing key does.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::getInt(const QString& key, int fallback) const {
    return get(key, fallback);
}

double Preferences::getReal(const QString& key, double fallback) const {
    return get(key, fallback);
}

QString Preferences::getText(const QString& key, const QString& fallback) const {
    return get(key, fallback);
}

void Preferences::setInt(const QString& key, int value) {
    set(key, value);
}

void Preferences::setReal(const QString& key, double value) {
    // JSON has no such numbers; they would be written as null and ignored at the next start.
    if (!std::isfinite(value)) return logWarning(QString("The preference \"%1\" cannot hold %2").arg(key).arg(value));
    set(key, value);
}

void Preferences::setText(const QString& key, const QString& value) {
    set(key, value);
}

bool Preferences::has(const QString& key) const {
    return values_.contains(key);
}

void Preferences::remove(const QString& key) {
    if (values_.erase(key) > 0) saveSoon();
}

void Preferences::clear() {
    values_.clear();
    saveSoon();
}

bool Preferences::save() {
    autosave_.stop();
    // A failed write leaves the store dirty, so the next change, save() or the destructor tries
    // again. With nothing pending this succeeds without touching the file.
    if (dirty_) dirty_ = !writeJsonFile(path_, toJson());
    return !dirty_;
}

Json Preferences::toJson() const {
    Json json = Json::object();
    for (const auto& [key, value] : values_) {
        json[key.toStdString()] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    return json;
}

void Preferences::set(const QString& key, Value value) {
    // has() must come first: operator[] inserts int 0 for a new key, so setting 0 there would look
    // unchanged and never be saved. The type counts too, so 1 and 1.0 differ.
    if (has(key) && values_[key] == value) return;
    values_[key] = std::move(value);
    saveSoon();
}

void Preferences::saveSoon() {
    dirty_ = true;
    // A running timer is not restarted, so steady changes cannot put the write off: with changes
    // at 0, 200 and 400 ms, writes follow at about 250 and 650 ms.
    if (!autosave_.isActive()) autosave_.start();
}

}  // namespace solvira
