/*
 * Holds the table of settings with their defaults, and the checks that some rows attach.
 * Settings::set calls a check once the type is known to match, and puts the returned words after
 * the quoted key, so they read as the rest of a sentence; an empty text accepts the value. The
 * constructor of Settings copies the defaults without running the checks, so a default changed
 * here has to satisfy its own row's rule. A new row is enough to make a key known.
 */
#include "platform/SettingsDefaults.h"

#include <QRegularExpression>
#include <QUrl>
#include <QVersionNumber>

namespace solvira {
namespace {

QString versionProblem(const QVariant& value) {
    // The anchors cover the whole text, so "2.4", "2.4.0-beta" and a trailing line break are all
    // refused. Four digits at most keep each part well within an int.
    if (!QRegularExpression(R"(\A\d{1,4}\.\d{1,4}\.\d{1,4}\z)").match(value.toString()).hasMatch()) {
        return "must be three numbers, such as 2.4.0";
    }
    // The save's upgrade steps test the running version: an older one would wipe data at every load.
    const QVersionNumber oldest(2, 3, 6);
    // Compares number by number, not as text: 2.10.0 is later than 2.3.6, while 2.3.5 is refused.
    if (QVersionNumber::fromString(value.toString()) < oldest) return "must be " + oldest.toString() + " or later";
    return {};
}

QString passPhraseProblem(const QVariant& value) {
    // The range from space to tilde is printable ASCII. A lone space passes; a tab, a line break
    // or an accented letter does not.
    const bool usable = QRegularExpression(R"(\A[ -~]+\z)").match(value.toString()).hasMatch();
    return usable ? "" : "must be ASCII text and not empty";
}

QString webAddressProblem(const QVariant& value) {
    const QUrl url(value.toString(), QUrl::StrictMode);
    const bool usable = (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty();
    return usable ? "" : "must be an http or https address";
}

// The bounds are template arguments so that each pair yields a plain function, which fits the
// function pointer in SettingRow; a lambda that captured them would not. Both ends are accepted:
// with 1 and 3600, 0 and 3601 are refused.
template <int kLeast, int kMost>
QString rangeProblem(const QVariant& value) {
    const bool usable = value.toInt() >= kLeast && value.toInt() <= kMost;
    return usable ? "" : QString("must be from %1 to %2").arg(kLeast).arg(kMost);
}

}  // namespace

// Built anew at each call. A row without a third member accepts any value of its default's type.
// That type is strict: cloud.pollSeconds takes 30 but not "30".
std::vector<SettingRow> settingsDefaults() {
    return {
        {"version", "2.4.0", versionProblem},
        {"passPhrase", "VOLPER#Drafty_mauve_lamp_clocks.71658249", passPhraseProblem},

        {"cloud.embeddedPath", ""},  // Empty: one database shared by all of the user's data folders.

        // Firebase takes the embedded cloud's place when a project is named; see docs/firebase.md.
        {"cloud.project", ""},
        {"cloud.apiKey", ""},
        {"cloud.appId", ""},
        {"cloud.bucket", ""},
        {"cloud.analyticsSecret", ""},
        {"cloud.pollSeconds", 10, rangeProblem<1, 3600>},
        {"cloud.webClientId", ""},
        {"cloud.webClientSecret", ""},
        {"cloud.facebookAppId", ""},
        {"cloud.appleServiceId", ""},
        {"cloud.redirectAddress", ""},
        {"cloud.redirectPort", 0, rangeProblem<0, 65535>},
        {"cloud.addresses.auth", "https://identitytoolkit.googleapis.com", webAddressProblem},
        {"cloud.addresses.token", "https://securetoken.googleapis.com", webAddressProblem},
        {"cloud.addresses.firestore", "https://firestore.googleapis.com", webAddressProblem},
        {"cloud.addresses.storage", "https://firebasestorage.googleapis.com", webAddressProblem},
        {"cloud.addresses.database", ""},
        {"cloud.addresses.remoteConfig", "https://firebaseremoteconfig.googleapis.com", webAddressProblem},
        {"cloud.addresses.analytics", "https://www.google-analytics.com", webAddressProblem},
        {"cloud.addresses.googleAuthorize", "https://accounts.google.com/o/oauth2/v2/auth", webAddressProblem},
        {"cloud.addresses.googleToken", "https://oauth2.googleapis.com/token", webAddressProblem},
        {"cloud.addresses.facebookAuthorize", "https://www.facebook.com/dialog/oauth", webAddressProblem},
        {"cloud.addresses.facebookToken", "https://graph.facebook.com/oauth/access_token", webAddressProblem},
        {"cloud.addresses.appleAuthorize", "https://appleid.apple.com/auth/authorize", webAddressProblem},

        {"ads.gameId", ""},

        {"quiz.instantGameHost", "solvira.example"},
        {"quiz.instantGameId", "quiz"},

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
