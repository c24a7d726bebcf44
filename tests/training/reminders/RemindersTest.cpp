/*
 * Opens the reminder settings at a fixed time and reads back the scheduled notifications as short
 * lines of text. Changing the time or the switch must reschedule both the daily reminder and the
 * one for a long absence, while bad input or a disabled channel must not.
 */
#include "engine/Content.h"
#include "platform/Notifications.h"
#include "support/AppTest.h"
#include "support/driver/Legibility.h"

namespace solvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Reminders : public AppTest {
protected:
    // The hour matters: the default of 10:00 is still ahead today, while 08:30 has already passed.
    Reminders() { options.clock = {{2027, 3, 1}, {9, 0}}; }
    void arrive() {
        showTestScene("training/reminders/Reminders.qml");
        driver().wait(0.2);
    }
    void saveTime(const QString& hour, const QString& minute) {
        driver().tap("hNotif");
        driver().type(hour);
        driver().tap("mNotif");
        driver().type(minute);
        driver().tap("saveReminder");
    }
    QStringList schedule() {
        driver().wait(0.1);
        QStringList lines;
        for (const Notification& due : service<Notifications>().scheduled()) {
            // Channel, day/month and time, then the repeat interval, where 86400 seconds is one
            // day and 0 means no repeat.
            lines.append(due.channelId + due.fireTime.toString(" d/M HH:mm ") +
                         QString::number(due.repeatInterval.count()));
        }
        return lines;
    }
};

TEST_F(Reminders, BothFollowTheChosenTimeAndTheSwitch) {
    arrive();
    EXPECT_THAT(schedule(), ElementsAre("lembrete_desafio 1/3 10:00 86400", "muito_tempo_longe 7/3 10:00 0"));
    EXPECT_THAT(legibilityProblems(driver()), IsEmpty());

    saveTime("8", "30");
    // Since 08:30 is over for today, the first moves to tomorrow and the other moves a day along
    // with it.
    const QStringList early{"lembrete_desafio 2/3 08:30 86400", "muito_tempo_longe 8/3 08:30 0"};
    EXPECT_EQ(schedule(), early);
    driver().tap("reminderToggle");
    EXPECT_THAT(schedule(), IsEmpty());
    driver().tap("reminderToggle");
    EXPECT_EQ(schedule(), early);
}

TEST_F(Reminders, WhatIsNotATimeIsRefused) {
    arrive();
    const QStringList before = schedule();
    for (const auto& [hour, minute] : {std::pair{"25", "00"}, {"9", "60"}, {"ab", "10"}, {"-1", "10"}}) {
        saveTime(hour, minute);
        EXPECT_TRUE(driver().showsText("O horário não mudou")) << hour;
        EXPECT_EQ(driver().find("hNotif")->property("text"), "10");
    }
    // Arriving again shows that no refused time was stored.
    arrive();
    EXPECT_EQ(schedule(), before);
}

TEST_F(Reminders, ASwitchedOffChannelStaysOffAndTextsFollowTheLanguage) {
    options.language = Language::English;
    launch();
    // Registered as off before the scene opens, so the scene must not switch it on again.
    service<Notifications>().registerChannel({"lembrete_desafio", "", "", 3, false});
    arrive();
    ASSERT_THAT(schedule(), ElementsAre("muito_tempo_longe 7/3 10:00 0"));
    EXPECT_TRUE(readContent("Settings/NotificacoesDesafioDiarioEN.json")
                    .contains(service<Notifications>().scheduled()[0].title.toUtf8()));
}

}  // namespace
}  // namespace solvira
