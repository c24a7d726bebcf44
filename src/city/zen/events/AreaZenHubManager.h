#pragma once

#include <QVariantList>

#include "city/zen/events/AZEventoAtual.h"
#include "engine/Component.h"

namespace solvira {

struct AreaZenCena;

/// The zen hub: the current or the coming event, and the past events that the player decorated.
class AreaZenHubManager : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    // For trying an event without the remote configuration.
    STATE(bool, overrideEvento)
    STATE(QString, overrideEventoAtual)
    STATE(QString, overrideEventoDataInicio, "10/05/2022")
    STATE(QString, overrideEventoDataFim, "30/05/2022")

    STATE(bool, offline)
    STATE(bool, painelEventoAtual)
    STATE(bool, painelEventoFuturo)
    STATE(QString, tituloTexto)
    /// The first day, the end day and the resource's name; of a coming event only the first day.
    STATE(QStringList, localTokens)
    STATE(QString, painelEventoAtualIcone)
    STATE(QString, eventScene)
    /// Per past event its `icone`, the phrase of its `nome`, and its `cena`.
    STATE(QVariantList, eventosPassados)

public:
    /// A "day/month" token as that language says a date: "24 de junho", "24 June". Another text stands for itself.
    Q_INVOKABLE QString spokenDate(const QString& dayAndMonth, const QString& language) const;

protected:
    void onStart() override;

private:
    Routine WaitForRemoteConfig();
    void show(const std::optional<AZEventoAtual>& event);
    void ShowEventPanels(const AZEventoAtual& event, const AreaZenCena& scene);
    void LoadOldEvents(const QString& runningEvent);
};

}  // namespace solvira
