/*
 * Decides on start whether the mood question is due, shows it, and then swaps it for a message. An
 * answer and a skip both end in PopupMensagem and differ in what they store. The tutorial signal
 * hands control back, either at once when the question is not due or when the message closes.
 */
#include "training/mood/Arousal.h"

#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Table.h"
#include "engine/text/Phrases.h"
#include "platform/Preferences.h"
#include "training/daily/BlockGameUsageInfo.h"
#include "training/mood/MoodSetting.h"
#include "training/mood/Moods.h"

namespace solvira {
namespace {

constexpr double kQuestionDelay = 0.2;
constexpr double kMessageSeconds = 6;
/// The set of messages that follows those of the five moods.
constexpr int kAfterSkip = kMoodCount;

struct Emocoes {
    QStringList portugues;
    QStringList ingles;

    static Emocoes read(const TableValue& row) {
        const Emocoes messages{row["portugues"].as<QStringList>(), row["ingles"].as<QStringList>()};
        if (messages.portugues.isEmpty() || messages.ingles.isEmpty()) row.fail("needs a message in each language");
        return messages;
    }
};

struct MensagensArousalSO {
    std::vector<Emocoes> humores;

    MensagensArousalSO() {
        const TableValue list = TableValue::load("mood/messages.json")["humores"];
        humores = list.list<Emocoes>();
        // Sets 0 to 4 belong to the moods and set 5 to a skip, so fewer than six entries are
        // refused.
        if (std::ssize(humores) <= kAfterSkip) list.fail("needs one entry for each mood and one for a skip");
    }
};

QString Mensagem(int messageSet) {
    const Emocoes& messages = table<MensagensArousalSO>().humores[messageSet];
    // Every language other than Portuguese gets the English messages.
    const bool inPortuguese = service<Phrases>().language() == Language::Portuguese;
    return service<Random>().pick(inPortuguese ? messages.portugues : messages.ingles);
}

void noteSkippedDay() {
    service<Preferences>().setText("PulouArousal", service<Clock>().today().toString("dd/MM"));
}

}  // namespace

void Arousal::onAwake() {
    // Asking creates the record, and earlier versions take a cloud copy only when it holds a legacy record.
    playerSave().getGame("Humor");
    QVariantList moods;
    for (int mood = 1; mood <= kMoodCount; ++mood) moods.append(moodLook(mood));
    toggles = moods;
}

void Arousal::onStart() {
    if (CheckPodePerguntar()) {
        invokeAfter(kQuestionDelay, [this] { activeArousal(); });
    } else {
        Q_EMIT tutorial();
    }
}

bool Arousal::CheckPodePerguntar() {
    return service<Preferences>().getInt("AcessoAtual") != 0 && MoodSetting::isOn();
}

void Arousal::activeArousal() {
    // The testes flag overrides only the usage check; a tutorial in progress still takes
    // precedence. In that case the day is noted as skipped and no signal is sent.
    if (!BlockGameUsageInfo::instance().canAskArousal() && !testes) {
        Q_EMIT tutorial();
    } else if (flowchart && flowchart->variable("TutState").toInt() > 0) {
        noteSkippedDay();
    } else {
        arousalScale = true;
        service<Preferences>().setText("gameID", "Casa");
        service<Preferences>().save();
    }
}

void Arousal::ArousalChooseToggle() {
    // The question must still be showing: PopupMensagem clears arousalScale, so a second
    // confirmation logs no further answer.
    if (arousalScale && chosen >= 1 && chosen <= kMoodCount) ArousalChoose(chosen);
}

void Arousal::ArousalChoose(int mood) {
    messagePicture = moodLook(mood)["picture"].toString();
    // Moods count from 1 and message sets from 0, so mood 3 takes set 2.
    PopupMensagem(mood - 1);
    playerSave().humor.AddHumor(mood);
    EventsHandler::instance().newEvent("Arousal", {{"ArousalChoose", QString::number(mood)}});
    OnArousalChoose(mood);
}

void Arousal::SkipAnswer() {
    if (!arousalScale) return;
    noteSkippedDay();
    messagePicture = "ui/art/guide";
    PopupMensagem(kAfterSkip);
}

void Arousal::PopupMensagem(int messageSet) {
    mensagemTxt = Mensagem(messageSet);
    arousalScale = false;
    popupMessage = true;
    invokeAfter(kMessageSeconds, [this] { FecharPopup(); });
}

void Arousal::FecharPopup() {
    // The message can be closed before its six seconds are over. The timer's later call then finds
    // it closed and does not send the signal a second time.
    if (!popupMessage) return;
    popupMessage = false;
    Q_EMIT tutorial();
}

}  // namespace solvira
