/*
 * Offers the quiz while the Facebook account status allows it. Opening it uploads the questions
 * under the player's id and follows the link only once the upload has succeeded.
 */
#include "social/tree/quiz/QuizBotao.h"

#include "cloud/Cloud.h"
#include "cloud/RealtimeDatabase.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "social/tree/quiz/QuizWrapper.h"
#include "social/tree/save/ArvoreSaveManager.h"

namespace solvira {

void QuizBotao::onEnable() {
    const auto refresh = [this] { available = FirebaseAccountsHandler::CheckAccountStatus(SocialNetwork::FACEBOOK); };
    listen(FirebaseAccountsHandler::OnLoadData, refresh);
    // Listening alone would leave the state unset until the next load event.
    refresh();
}

void QuizBotao::openQuiz() {
    const ProviderInfo* facebook = FirebaseAccountsHandler::GetUserInfo(SocialNetwork::FACEBOOK);
    if (!facebook) return logWarning("Should not get to the QuizBotao if user is not linked to Facebook.");
    // A second press during an upload does nothing.
    if (!uploading) startRoutine(GenerateAndSaveQuizData(facebook->userId));
}

// The id is taken by value because the routine outlives the call that started it.
Routine QuizBotao::GenerateAndSaveQuizData(QString socialUserId) {
    const QuizWrapper quiz = QuizWrapper::fromTree(ArvoreSaveManager::instance().dados, service<Random>());
    const Task<Done> upload = service<Cloud>().realtime().setRawJson("quiz/" + socialUserId, quiz.toJson());
    uploading = true;
    co_await upload.finished();
    // Cleared before the result is looked at, so that a failed upload can be tried again.
    uploading = false;
    if (!upload.result().ok()) {
        logWarning("Could not upload the quiz: " + upload.result().error().message);
        co_return;
    }
    const Settings& settings = service<Settings>();
    const QString link =
        QString("https://%1/play/%2/%3")
            .arg(settings.text("quiz.instantGameHost"), settings.text("quiz.instantGameId"), socialUserId);
    logInfo("Full url: " + link);
    service<Links>().open(link);
}

}  // namespace solvira
