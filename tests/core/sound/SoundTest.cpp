/*
 * Checks what the player hears when scenes change: which scenes share music, which effects a scene
 * brings, and how the stored switches mute a channel. The tests open scenes and compare the
 * recorded sounds and narrations in order.
 */
#include "core/ShellTest.h"
#include "core/sound/MusicContinues.h"
#include "core/sound/SoundChannels.h"
#include "core/sound/SoundEvent.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

namespace {

using testing::ElementsAre;
using Sound = ShellTest;

TEST(MusicGroups, OnlyGardenLevelsMarketScenesAndMenusShareTheirMusic) {
    const struct {
        const char* from;
        const char* to;
        bool shared;
    } cases[] = {
        {"soko1", "soko2", true},
        {"ReorganizarLista_Mercado", "Mercadov2", true},
        {"Home", "DescricaoSokogarden", true},
        {"Seleciona_Rostos", "Relatorio", true},
        {"Cafeteria", "Home", true},
        {"soko3", "Seleciona_Sokogarden", false},
        {"DescricaoMercado", "Mercadov2", false},
        {"Corrida", "Gatinhos", false},
        {"MainMenu", "Home", false},
        {"", "Home", false},
    };
    // The order of the pair matters, and an empty name belongs to no group.
    for (const auto& [from, to, shared] : cases) EXPECT_EQ(associatedScenes(from, to), shared) << from << " " << to;
}

TEST_F(Sound, EachSceneBringsItsEffectsButOnlyANewGroupItsMusic) {
    static SoundEvent meow;
    open("soko1", "Plain", {{"effects", QStringList{"core/sound/right"}}});
    meow(0);
    open("soko2", "Plain", {{"music", "core/sound/whoosh"}, {"effects", QStringList{"core/sound/wrong"}}});
    // The second scene's list has replaced the first's, so 0 now plays "wrong"; 1 and -1 lie
    // outside it and stay silent. Its music "whoosh" is never heard, because soko1 and soko2 share
    // theirs.
    for (const int id : {0, 1, -1}) meow(id);
    open("Corrida", "Plain", {{"music", "core/sound/coin"}});
    // Loading the same scene again must not start "coin" a second time.
    driver().loadScene("Corrida");
    EXPECT_THAT(outside().sounds,
                ElementsAre("core/sound/menu", "core/sound/right", "core/sound/wrong", "core/sound/coin"));
}

TEST_F(Sound, OnlyChannelsSwitchedOffAreMutedAfterARestart) {
    setChannelOn(Audio::Channel::Music, false);
    setChannelOn(Audio::Channel::Effects, true);
    // Despite its name, the entry tells whether the channel is on: "False" means muted.
    EXPECT_EQ(preferences().getText("musicaOff"), "False");
    driver().restart({});
    open("A");
    EXPECT_TRUE(service<Audio>().muted(Audio::Channel::Music));
    EXPECT_FALSE(service<Audio>().muted(Audio::Channel::Effects));
    EXPECT_FALSE(service<Audio>().muted(Audio::Channel::Narration));
}

TEST_F(Sound, DialogueIsNarratedUntilTheNarrationIsSwitchedOff) {
    for (const char* scene : {"A", "B"}) {
        open(scene);
        component<Flowchart>().send("Speak");
        driver().wait(0.1);
        // Set after the first scene has spoken, so only the second must stay silent.
        preferences().setText("saysOff", "false");
    }
    EXPECT_THAT(outside().narrations, ElementsAre("Jogo pausado"));
}

}  // namespace

}  // namespace solvira
