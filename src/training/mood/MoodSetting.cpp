/*
 * Keeps the switch for the mood question as text in the preferences.
 */
#include "training/mood/MoodSetting.h"

#include "platform/Preferences.h"

namespace solvira {
namespace {

constexpr auto kKey = "arousalOn";

}  // namespace

bool MoodSetting::isOn() {
    // A missing key counts as on, and ignoring case lets the stored "False" match.
    return service<Preferences>().getText(kKey, "true").compare("false", Qt::CaseInsensitive) != 0;
}

void MoodSetting::NaoPerguntar(bool mostrar) {
    naoPerguntarToggle = mostrar;
    service<Preferences>().setText(kKey, mostrar ? "True" : "False");
}

}  // namespace solvira
