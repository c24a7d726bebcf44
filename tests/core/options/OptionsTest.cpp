/*
 * Operates the options screen and checks that a choice takes effect at once, outlives a restart,
 * and that links and quitting behave. Results are read from the audio service, the phrases and the
 * recorded links rather than from the controls alone.
 */
#include "core/ShellTest.h"
#include "platform/Audio.h"

namespace solvira {

namespace {

class Options : public ShellTest {
protected:
    Options() { open("Options", "Options"); }
};

TEST_F(Options, SoundAndLanguageApplyAtOnceAndSurviveARestart) {
    driver().tap("musicToggle");
    EXPECT_TRUE(service<Audio>().muted(Audio::Channel::Music));
    EXPECT_TRUE(outside().sounds.contains("core/sound/tap"));
    scrollAndTap("languageDropdown");
    tapWhenReady("languageDropdown_1");
    EXPECT_EQ(driver().find("versionText")->property("text").toString(), "App Version 2.4.0");

    driver().restart({});
    open("Options", "Options");
    // After the restart these values can only come from storage. The effects toggle was not
    // touched and must still be on, so the two sounds are stored apart.
    EXPECT_FALSE(driver().find("musicToggle")->property("checked").toBool());
    EXPECT_TRUE(driver().find("effectsToggle")->property("checked").toBool());
    EXPECT_EQ(service<Phrases>().language(), Language::English);
}

TEST_F(Options, EachLinkOpensItsOwnAddressAndQuittingAsksFirst) {
    for (const char* button : {"contact", "privacy", "instagram", "facebook", "linkedin", "youtube"}) {
        scrollAndTap(QString(button) + "Link");
    }
    const QString site = "https://solvira.example/";
    // The whole list is compared, so the addresses must come in the order of the taps and none may
    // open twice.
    EXPECT_EQ(outside().openedLinks,
              QStringList({"mailto:contato@solvira.example", site + "privacidade", site + "instagram",
                           site + "facebook", site + "linkedin", site + "youtube"}));

    scrollAndTap("quitAppButton");
    driver().tap("quitAppPopupNo");
    EXPECT_FALSE(driver().log().contains("Fechou App"));
}

}  // namespace

}  // namespace solvira
