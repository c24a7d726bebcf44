/*
 * Runs the save against a started app: the fixture launches, waits until the first save is on
 * disk, and the tests then change the player's records, trigger a write by call, scene change or
 * restart, and look at the file or at the records of the next run. Writes may still be under way
 * in the background, so the file is read through a helper that waits for them first, except where
 * a test is about not waiting. Failures are provoked with damaged contents, a full disk and killed
 * processes. Two tests drive the background writer alone, on a temporary folder.
 */
#include "core/save/SaveFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <latch>
#include <thread>

#include "core/save/FileEncryption.h"
#include "core/save/GeneralGameManager.h"
#include "core/save/WriteBehind.h"
#include "engine/Time.h"
#include "engine/stage/Scenes.h"
#include "platform/Files.h"
#include "support/AppTest.h"
#include "support/FaultyDisk.h"

namespace solvira {
namespace {

/// Runs a text through the openssl command, as someone who knows only the documented format would.
QByteArray openssl(const QString& direction, const QByteArray& input) {
    // The MD5 of the pass phrase is 16 bytes, or 32 hex digits, which is the two-key length that
    // des-ede takes. That mode chains no blocks, so no initialisation vector is passed.
    const QByteArray key = QCryptographicHash::hash(savePassPhrase().toLatin1(), QCryptographicHash::Md5).toHex();
    QProcess process;
    process.start("openssl", {"enc", direction, "-des-ede", "-base64", "-A", "-K", key});
    process.write(input);
    // The command reads until its input ends; with the channel left open it would go on waiting
    // and waitForFinished() would time out.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

class SaveOnDevice : public AppTest {
protected:
    SaveOnDevice() { start(); }
    static GeneralGameManager& manager() { return GeneralGameManager::instance(); }
    static GamesWrapper stored() {
        // Has to come before the read, or the file could still be the one from before the latest
        // change.
        SaveFile::finishWriting();
        return GamesWrapper::parse(Files::read(SaveFile::path()).value()).value();
    }

    // Puts the contents in place from the prepare hook and launches a second time, so that the app
    // meets them as the save it finds at its start.
    void startWithFile(const QByteArray& contents) {
        options.prepare = [&] { Files::replace(SaveFile::path(), contents); };
        start();
    }

    /// A new save is written once the first screen has been drawn.
    void start() {
        launch();
        // The frames drawn here let the write be handed over; finishWriting() called straight
        // after the launch could find nothing to wait for.
        driver().wait(0.1);
        SaveFile::finishWriting();
    }
};

TEST_F(SaveOnDevice, TheFirstStartWritesAnUpgradedSave) {
    driver().frame();
    EXPECT_TRUE(manager().loadedData);
    const GamesWrapper save = stored();
    EXPECT_FALSE(save.dirty()) << "no upgrade step is left to run";
    EXPECT_FALSE(save.isNew);
    EXPECT_EQ(save.gameVersion, "2.4.0");
    EXPECT_EQ(save.timestamp, "20270301100000");
}

// Checks both directions against an independent implementation. The "ã" shows that the text is
// encrypted as UTF-8.
TEST_F(SaveOnDevice, OpensslReadsAndWritesTheFile) {
    playerSave().mercado.SetData(0, 1, 3, "pão");
    playerSave().carteira.SetData(41);
    manager().saveData();
    QByteArray plain = openssl("-d", Files::read(SaveFile::path()).value());
    EXPECT_EQ(QString::fromUtf8(plain), playerSave().toJson());

    // Relies on the JSON having one blank after the colon. Were the layout to change, nothing
    // would be replaced, and the next check would find 41 instead of 99.
    startWithFile(openssl("-e", plain.replace("\"saldo\": 41", "\"saldo\": 99")));
    EXPECT_EQ(playerSave().carteira.saldo, 99);
    EXPECT_EQ(playerSave().mercado.levels[0].report, "pão");
}

TEST_F(SaveOnDevice, TheCipherReportsFailuresAsText) {
    using namespace FileEncryption;
    // Failures come back as text too, so an empty text has to return as empty and not be taken for
    // one.
    EXPECT_EQ(Decrypt(Encrypt("", "a"), "a"), "");
    EXPECT_TRUE(failed(Decrypt(Encrypt("olá", "a"), "b")));
    EXPECT_TRUE(failed(Decrypt("{\"plain\": 1}", "a")));
}

TEST_F(SaveOnDevice, ASceneChangeAndQuittingSave) {
    playerSave().onboarding.politica = true;
    showTestScene("core/save/Empty.qml");
    // The write waits until the new scene has been drawn.
    driver().wait(0.1);
    EXPECT_TRUE(stored().onboarding.politica);

    // No scene change follows, so the 3 can reach the next run only through the save made on
    // quitting.
    playerSave().carteira.AddSaldo(3);
    driver().restart({});
    EXPECT_EQ(playerSave().carteira.saldo, 3);
}

TEST_F(SaveOnDevice, ALoadKeepsUnsavedChanges) {
    playerSave().dadosTreino.SalvarPontuacaoTreino(Habilidades::Atencao, 80);
    // The file does not have the 80 yet. A load that replaced changed records with the file's
    // would lose it.
    manager().loadData();
    EXPECT_EQ(playerSave().dadosTreino.atencao, 80);
}

TEST_F(SaveOnDevice, AnUnreadableFileIsSetAside) {
    startWithFile("Wrong Input. something");
    EXPECT_EQ(Files::read(SaveFile::path() + ".damaged"), "Wrong Input. something");
    EXPECT_FALSE(stored().dirty()) << "its replacement has been through the upgrade steps";
}

TEST_F(SaveOnDevice, AFailedWriteKeepsTheOldFileAndTheChanges) {
    playerSave().carteira.SetData(7);
    {
        // The disk is full only while this object lives, so the block's end lets later writes
        // succeed.
        const FullDisk fullDisk(1000);
        manager().saveData();
        // After the failed write the file still holds 0, so this load must not put it in place of
        // the unsaved 7.
        manager().loadData();
    }
    EXPECT_EQ(stored().carteira.saldo, 0);
    // The records must stay dirty after a failure, since that is what makes the next saveData()
    // write them.
    EXPECT_TRUE(playerSave().dirty());
    manager().saveData();
    EXPECT_EQ(stored().carteira.saldo, 7);
}

TEST_F(SaveOnDevice, QuickSceneChangesLeaveTheLatestSaveAndAQuitAtOnceKeepsIt) {
    for (const int coins : {5, 6, 7}) {
        playerSave().carteira.SetData(coins);
        showTestScene("core/save/Empty.qml");
        // The write has been handed over, and need not be done.
        for (int frame = 0; frame < 3; ++frame) driver().frame();
    }
    // Unlike stored(), this does not call finishWriting() first: read() itself has to give the 7,
    // even with a write still pending.
    EXPECT_EQ(SaveFile::read()->carteira.saldo, 7);

    playerSave().perfil.SetAge(70);
    showTestScene("core/save/Empty.qml");
    for (int frame = 0; frame < 3; ++frame) driver().frame();
    // Follows the hand-over without a wait, so quitting has to see the pending write through.
    driver().restart({});
    EXPECT_EQ(playerSave().perfil.idade, 70);
}

TEST_F(SaveOnDevice, AWriteBehindThatFailsKeepsTheOldFileSaysSoAndIsMadeAgain) {
    playerSave().carteira.SetData(7);
    {
        const FullDisk fullDisk(1000);
        showTestScene("core/save/Empty.qml");
        driver().wait(0.1);
        // Inside the block on purpose: the write must be tried while the disk is full. Left until
        // later, it could succeed.
        SaveFile::finishWriting();
    }
    EXPECT_TRUE(driver().log().contains("Could not write " + SaveFile::path()));
    EXPECT_EQ(stored().carteira.saldo, 0);
    EXPECT_TRUE(playerSave().dirty());
    // Nothing was changed since the failure; the 7 is written now because the failed write left
    // the records dirty.
    showTestScene("core/save/Empty.qml");
    driver().wait(0.1);
    EXPECT_EQ(stored().carteira.saldo, 7);
}

TEST(WriteBehind, WritesTheLatestTextAndTellsOfEachWriteDone) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("file");
    QObject receiver;
    std::vector<int> told;
    QByteArray lastContents;
    {
        WriteBehind writer;
        // Texts that a newer one overtakes may be skipped. The callbacks may thus tell of 1, 12
        // and 30, say, but in rising order, and the last must be 30.
        for (int text = 1; text <= 30; ++text) {
            writer.write(
                path, [text] { return QString("text %1").arg(text); }, "phrase", &receiver,
                [&, text](const std::optional<QByteArray>& contents, const QString& made) {
                    EXPECT_EQ(made, QString("text %1").arg(text));
                    told.push_back(text);
                    lastContents = contents.value_or("failed");
                });
        }
        // The checks follow at once, so finish() must have delivered the callbacks as well as
        // written the last text.
        writer.finish();
        EXPECT_FALSE(writer.busy());
        EXPECT_EQ(FileEncryption::Decrypt(QString::fromLatin1(Files::read(path).value()), "phrase"), "text 30");
        // The callback is given the bytes as they stand in the file, encrypted, beside the plain
        // text they were made from.
        EXPECT_EQ(lastContents, Files::read(path));
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), 30);
        EXPECT_TRUE(std::ranges::is_sorted(told));

        // A receiver that is gone hears nothing, and a failure says so.
        told.clear();
        {
            // Destroyed before finish() is called. Its callback would add a 0, which must not turn
            // up in the list, yet its text is still written.
            QObject gone;
            writer.write(
                path, [] { return QString("unheard"); }, "phrase", &gone,
                [&](const std::optional<QByteArray>&, const QString&) { told.push_back(0); });
        }
        writer.finish();
        // The parent of this path is a regular file, so nothing can be created there and the
        // callback gets no contents, which adds -1.
        writer.write(
            folder.filePath("file/inside a file"), [] { return QString("x"); }, "phrase", &receiver,
            [&](const std::optional<QByteArray>& contents, const QString&) { told.push_back(contents ? 1 : -1); });
        writer.finish();
        EXPECT_EQ(told, std::vector<int>{-1});
        EXPECT_EQ(FileEncryption::Decrypt(QString::fromLatin1(Files::read(path).value()), "phrase"), "unheard");
    }
}

// A save is written while the player goes on; if she has stopped by the time it is done, the world goes on resting.
TEST_F(SaveOnDevice, AWriteDoneWhileTheWorldRestsWakesItNot) {
    const Time& time = service<Time>();
    const QTemporaryDir folder;
    std::latch made(1);
    bool told = false;
    // Declared after the folder, latch and flag that its two functions use, so it is destroyed
    // before them.
    WriteBehind writer;
    writer.write(
        folder.filePath("file"),
        [&] {
            // Holds the write open until the world has come to rest. It must block a thread other
            // than the test's, which is the one to release the latch later.
            made.wait();
            return QString("text");
        },
        "phrase", &manager(),
        [&](const std::optional<QByteArray>& contents, const QString&) { told = contents.has_value(); });
    driver().wait(3);
    const qint64 before = time.frame();
    made.count_down();
    while (writer.busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    driver().wait(3);
    EXPECT_TRUE(told);
    EXPECT_LE(time.frame() - before, 4) << "a wake would have taken eight";
}

TEST_F(SaveOnDevice, AKillAtAnyMomentLeavesAWholeSave) {
    constexpr int kKills = 25;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        for (int step = 1; child == 0; ++step) {
            playerSave().corrida.SetHighestLevel(step + 1);
            playerSave().perfil.SetAge(step);
            manager().saveData();
        }
        usleep(kill * 3'100);
        ::kill(child, SIGKILL);
        // Once the child is reaped it can no longer touch the file that is read next.
        waitpid(child, nullptr, 0);
        const GamesWrapper save = stored();
        ASSERT_EQ(save.corrida.highestLevel, save.perfil.idade + 1);
    }
}

TEST_F(SaveOnDevice, RemovedDataStaysRemoved) {
    playerSave().carteira.SetData(50);
    GeneralGameManager::removeAllData();
    EXPECT_TRUE(stored().isNew);
    // A change after the removal gives quitting something to save; the old 50 must not come back
    // with it.
    playerSave().perfil.SetAge(30);
    driver().restart({});
    EXPECT_EQ(playerSave().carteira.saldo, 0);
}

}  // namespace
}  // namespace solvira
