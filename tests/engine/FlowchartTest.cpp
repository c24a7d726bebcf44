/*
 * Drives the flowchart of a test scene with messages, taps and variables, then compares what is
 * being spoken and which calls the scene has noted down. SetUp sends Start itself, so a test
 * begins with that block already under way and its first message arrives on top of it.
 */
#include "engine/Time.h"
#include "engine/flowchart/Flowchart.h"

#include "engine/stage/Scenes.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

class Dialogue : public AppTest {
protected:
    void SetUp() override {
        showTestScene("engine/Dialogue.qml");
        chart().send("Start");
    }

    Flowchart& chart() { return component<Flowchart>(); }
    // An empty result means that the chart is silent, whatever its text still holds.
    QString line() { return chart().speaking ? *chart().text : QString(); }
    static QString calls() { return scenes().activeItem()->property("calls").toString(); }

    void readOn() {
        chart().advance();
        driver().wait(2);
    }
};

TEST_F(Dialogue, ABlockSpeaksWaitsBranchesAndCalls) {
    chart().send("Start");
    driver().wait(5);
    EXPECT_EQ(line(), "first");

    readOn();
    EXPECT_EQ(calls(), "then ");
    EXPECT_EQ(line(), "held");
    EXPECT_FALSE(chart().waitsForTap);

    // The wait needs no frames: the world rests, and the change of the condition wakes it.
    const qint64 framesBefore = service<Time>().frame();
    driver().wait(3);
    EXPECT_LE(service<Time>().frame() - framesBefore, 10);
    chart().setVariable("done", true);
    driver().frame();
    EXPECT_EQ(line(), "");
    EXPECT_EQ(chart().variable("TutState"), 2);
    EXPECT_FALSE(chart().hasRunningBlocks());
}

TEST_F(Dialogue, AVariableChoosesTheOtherBranch) {
    // Must come before readOn, which carries the block past its first line to the branch.
    chart().setVariable("level", 3);
    readOn();
    EXPECT_EQ(calls(), "else ");
    EXPECT_FALSE(chart().hasRunningBlocks());
}

TEST_F(Dialogue, StoppingAllBlocksEndsEvenTheOneThatAskedForIt) {
    chart().send("Skip");
    driver().wait(5);
    EXPECT_EQ(calls(), "");
    EXPECT_EQ(line(), "");
    chart().send("Start");
    EXPECT_EQ(line(), "first");
}

TEST_F(Dialogue, AnInterruptedBlockDoesNotSpeakOverTheNewOne) {
    chart().send("Error");
    driver().wait(5);
    EXPECT_EQ(line(), "error");
    readOn();
    EXPECT_EQ(line(), "");
    // Had the interrupted block gone on behind the error, its branch would have noted a call here.
    EXPECT_EQ(calls(), "");
}

}  // namespace
}  // namespace solvira
