#include "platform/SettingsDefaults.h"

#include <QRegularExpression>
#include <QUrl>
#include <QVersionNumber>

namespace solvira {
namespace {

QString versionProblem(const QVariant& value) {
    if (!QRegularExpression(R"(\A\d{1,4}\.\d{1,4}\.\d{1,4}\z)").match(value.toString()).hasMatch()) {
        return "must be three numbers, such as 2.4.0";
    }
    // The save's upgrade steps test the running version: an older one would wipe data at every load.
    const QVersionNumber oldest(2, 3, 6);
    if (QVersionNumber::fromString(value.toString()) < oldest) return "must be " + oldest.toString() + " or later";
    return {};
}

QString passPhraseProblem(const QVariant& value) {
    const bool usable = QRegularExpression(R"(\A[ -~]+\z)").match(value.toString()).hasMatch();
    return usable ? "" : "must be ASCII text and not empty";
}

QString webAddressProblem(const QVariant& value) {
    const QUrl url(value.toString(), QUrl::StrictMode);
    const bool usable = (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty();
    return usable ? "" : "must be an http or https address";
}

}  // namespace

std::vector<SettingRow> settingsDefaults() {
    return {
        {"version", "2.4.0", versionProblem},
        {"passPhrase", "VOLPER#Drafty_mauve_lamp_clocks.71658249", passPhraseProblem},

        {"cloud.embeddedPath", ""},  // Empty: one database shared by all of the user's data folders.
        {"cloud.bucket", "solvira"},
        {"cloud.webClientId", ""},

        {"ads.gameId", ""},

        {"links.website", "https://solvira.example", webAddressProblem},
        {"links.store", "https://solvira.example/app", webAddressProblem},
        {"links.privacy", "https://solvira.example/privacidade", webAddressProblem},
        {"links.instagram", "https://solvira.example/instagram", webAddressProblem},
        {"links.facebook", "https://solvira.example/facebook", webAddressProblem},
        {"links.linkedin", "https://solvira.example/linkedin", webAddressProblem},
        {"links.youtube", "https://solvira.example/youtube", webAddressProblem},
        {"links.contactEmail", "contato@solvira.example"},
    };
}

}  // namespace solvira
