/*
 * Opens the pages behind the menu buttons, and quits or restarts. Each page button passes a
 * settings key and a log line to openPage(), so the links themselves stay in the settings.
 */
#include "core/navigation/ButtonsFunctions.h"

#include <QCoreApplication>

#include "core/navigation/TransicaoFases.h"
#include "engine/Log.h"
#include "engine/stage/Scenes.h"
#include "platform/Links.h"
#include "platform/Settings.h"

namespace solvira {

namespace {

void openPage(const QString& setting, const QString& logLine, const QString& scheme = {}) {
    // Only feedBack() passes a scheme, since its setting holds a bare mail address; the other
    // settings have to hold complete links.
    service<Links>().open(scheme + service<Settings>().text(setting));
    logInfo(logLine);
}

}  // namespace

void ButtonsFunctions::quitGame() {
    logInfo("Fechou App");
    QCoreApplication::quit();
}

void ButtonsFunctions::reiniciarFase() {
    // Going through goToScene() gives the restart the scene transition where one is present.
    goToScene(scenes().activeName());
}

void ButtonsFunctions::feedBack() {
    openPage("links.contactEmail", "fale conosco", "mailto:");
}

void ButtonsFunctions::Instagram() {
    openPage("links.instagram", "Instagram");
}

void ButtonsFunctions::Facebook() {
    openPage("links.facebook", "facebook");
}

void ButtonsFunctions::LinkedIn() {
    openPage("links.linkedin", "LinkedIn");
}

void ButtonsFunctions::Youtube() {
    openPage("links.youtube", "Youtube");
}

void ButtonsFunctions::PrivacyPolicy() {
    openPage("links.privacy", "Politica de Privacidade");
}

}  // namespace solvira
