/*
 * Draws the level's shopping list, lets it be reordered, and at hand-in writes it with its
 * statistics to the preferences before the store scene is loaded. Labels, pictures and the saved
 * list all come from `list_`, so publish() has to follow each change to it.
 */
#include "games/walking/market/planning/OrganizarLista.h"

#include "core/analytics/EventsHandler.h"
#include "core/navigation/TransicaoFases.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "games/walking/market/rules/MercadoLevelDesign.h"
#include "games/walking/market/rules/Shelves.h"
#include "platform/Preferences.h"

namespace solvira {
namespace {

constexpr auto kFirstTimeKey = "mercado_primeiravez";
constexpr auto kHandedInKey = "Organizado";
constexpr double kTutorialDelay = 0.1;
constexpr double kButtonDelay = 0.5;

// Values of the flowchart's "dificuldade" that call for a tip.
constexpr int kReorderTip = 7;
constexpr int kMiddleTierTip = 13;

}  // namespace

void OrganizarLista::onStart() {
    Preferences& preferences = service<Preferences>();
    if (visit->replay) preferences.setInt(marketKey::kLevel, 1);
    // Clearing these first means that a planning scene left early leaves no earlier list behind
    // that looks handed in.
    preferences.setText(marketKey::kList, "");
    preferences.setInt(kHandedInKey, 0);
    startGuidance();
    // Saved after startGuidance(), so that its first-time mark is included.
    preferences.save();
    _timePlanejando.start();

    list_ = drawList(table<MercadoLevelDesign>().row(visit->level), table<MercadoWrapper>(), service<Random>());
    QString ids;
    for (const ListLine& line : list_) ids += line.id + ", ";
    logInfo("Lista de compras: " + ids);
    publish();
    invokeAfter(kButtonDelay, [this] { irMercado = true; });
}

void OrganizarLista::startGuidance() {
    Preferences& preferences = service<Preferences>();
    if (visit->level == 1) {
        invokeAfter(kTutorialDelay, [this] { flowchart->send("StartFase01"); });
    } else if (preferences.getInt(kFirstTimeKey, 1) == 1) {
        // A missing key reads as 1, so the tip comes on the first visit above level 1 and not
        // again.
        preferences.setInt(kFirstTimeKey, 0);
        flowchart->setVariable("dificuldade", kReorderTip);
    }
    // Not part of the chain above: on level 13 this value replaces the reorder tip if both apply.
    if (visit->level == kMiddleTierTip) flowchart->setVariable("dificuldade", kMiddleTierTip);
}

void OrganizarLista::publish() {
    QStringList texts;
    QStringList sources;
    // Both lists grow together, so the same index means the same line in `labels` and `pictures`.
    for (const ListLine& line : list_) {
        texts.append(QString("%1 x %2").arg(line.count).arg(gambiarraPraPegarNomes(line.id)));
        sources.append(productPicture(line.id));
    }
    labels = texts;
    pictures = sources;
}

void OrganizarLista::changeList(int fromIndex, int toIndex) {
    const auto isLine = [this](int index) { return index >= 0 && index < list_.size(); };
    // move() needs both indexes in range. After hand-in the order is fixed, because it has already
    // been saved and counted.
    if (handedIn_ || !isLine(fromIndex) || !isLine(toIndex)) return;
    list_.move(fromIndex, toIndex);
    ++_itensMovimentados;
    publish();
}

void OrganizarLista::criouListaPropria() {
    // A second call ends here, so the statistics, the event and the scene change happen once.
    if (std::exchange(handedIn_, true)) return;
    // Stopped before anything is written, so the preference and the event carry the same duration.
    _timePlanejando.stop();
    const int groups = checkOrganization(list_);
    logInfo(QString("Total de Agrupamentos: %1").arg(groups));

    Preferences& preferences = service<Preferences>();
    preferences.setInt(marketKey::kGroups, groups);
    preferences.setInt(kHandedInKey, 1);
    preferences.setText(marketKey::kList, itemsOf(list_).join(','));
    preferences.setInt("mercado_tamanholista", static_cast<int>(list_.size()));
    preferences.setInt("mercado_itensorganizacao", 0);
    preferences.setReal("mercado_itensoptimization", 0);
    preferences.setInt("mercado_itensmoved", _itensMovimentados);
    preferences.setReal("mercado_duration", _timePlanejando.seconds());

    // The event goes out only if a line was moved, while the preferences are written in either
    // case.
    if (_itensMovimentados > 0) {
        EventsHandler::instance().newEvent(QString("mercado_organization_%1").arg(*visit->level),
                                           {{"duration", _timePlanejando.seconds()}});
    }
    visit->stayInMarket();
    goToScene(kStoreScene);
}

}  // namespace solvira
