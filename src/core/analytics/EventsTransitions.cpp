/*
 * Turns each scene load into a screen-view event for the analytics. The name of the loaded scene
 * is first translated into the name used in the statistics, then sent through EventsHandler
 * together with the name of the active scene. Code elsewhere can call the same static method to
 * report a screen that is not a scene.
 */
#include "core/analytics/EventsTransitions.h"

#include <QHash>
#include <QRegularExpression>

#include "cloud/CloudAnalytics.h"
#include "core/analytics/EventsHandler.h"
#include "engine/Log.h"
#include "engine/stage/Scenes.h"

namespace solvira {

void EventsTransitions::EventTransistionScene(const QString& nameScene) {
    // The screen class is the active scene's untranslated name, so a panel reported under a name
    // of its own can still be traced to its scene.
    EventsHandler::instance().newEvent(CloudAnalytics::kEventScreenView,
                                       {{CloudAnalytics::kParameterScreenName, nameScene},
                                        {CloudAnalytics::kParameterScreenClass, scenes().activeName()}});
}

QString EventsTransitions::VerificaNome(const QString& scene) {
    // The collected statistics already use these names, the replacement characters and "Cafeteira" included.
    static const QHash<QString, QString> kScreenNames{
        {"Mercadov2", "MERCADO_JOGO"},
        {"Gatinhos", "GATINHOS_JOGO"},
        {"Origami", "ORIGAMI_JOGO"},
        {"Imas", "IMAS_JOGO"},
        {"Contador", "CONTADOR_JOGO"},
        {"Corrida", "CORRIDA_JOGO"},
        {"Relatorio", "RELATORIO_SIMPLES"},
        {"Respiracao", "EXERCICIOS_RESPIRA\uFFFD\uFFFDO"},
        {"Pescoco", "EXERCICIOS_PESCO\uFFFDO"},
        {"Ombro", "EXERCICIOS_OMBRO"},
        {"Olhos", "EXERCICIOS_OLHOS"},
        {"Cafeteira", "AMIGOS"},
        {"Home", "HUB"},
        {"MainMenu", "MAIN_MENU"},
        {"OnBoarding", "ONBOARDING"},
        {"AreaZen_Quintal", "ZEN_AREA"},
        {"AutoAlongamento", "EXERCICIOS_ALONGAMENTO"},
        {"Seleciona_Gatinhos", "GATINHOS_SELECAO"},
        {"Seleciona_Sokogarden", "JARDIM_SELECAO"},
        {"Seleciona_Mercado", "MERCADO_SELECAO"},
        {"Seleciona_Origami", "ORIGAMI_SELECAO"},
        {"Seleciona_Imas", "IMAS_SELECAO"},
        {"Seleciona_Contador", "CONTADOR_SELECAO"},
        {"Seleciona_Corrida", "CORRIDA_SELECAO"},
        {"Seleciona_Exercicios", "EXERCICIOS_SELECAO"},
        {"Seleciona_JogosLivres", "JOGOS_LIVRES"},
    };
    // Accepts soko1 to soko36: one digit from 1, then 10 to 29, then 30 to 36. soko0, soko07 and
    // soko37 do not match and keep their own names.
    static const QRegularExpression kGardenLevel("^soko([1-9]|[12][0-9]|3[0-6])$");
    // A scene that is missing from the table is reported under its own name.
    return kGardenLevel.match(scene).hasMatch() ? "JARDIM_JOGO" : kScreenNames.value(scene, scene);
}

void EventsTransitions::onEnable() {
    listen(scenes().sceneLoaded, [](const QString& scene) {
        // This one scene sends no screen view when it loads, but it is still logged.
        if (scene != "ReorganizarLista_Mercado") EventTransistionScene(VerificaNome(scene));
        logInfo("OnSceneLoaded: " + scene);
    });
}

}  // namespace solvira
