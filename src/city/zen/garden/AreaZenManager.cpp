/*
 * Builds a zen scene from its catalogue entry and is the one place through which its slots change.
 * A tap picks a menu by the slot's state; the menu's result comes back through the slot to
 * UpdateDecoration, which saves it, reloads every slot from the save and then tests the hub's
 * unlocking. The slots therefore show what was saved, not what was asked for.
 */
#include "city/zen/garden/AreaZenManager.h"

#include "city/zen/garden/TutorialAreaZen.h"
#include "city/zen/model/ZenStock.h"
#include "core/navigation/TransicaoFases.h"
#include "engine/Log.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

/// The background is littered for as long as one of these slots is.
constexpr std::array<size_t, 2> kSlotsThatLitterTheBackground{0, 3};

}  // namespace

void AreaZenManager::onAwake() {
    const auto& catalogue = AreaZenScriptableObj::instance();
    dadosCena_ = catalogue.GetAreaZenCena(cena);
    // Without an entry dadosCena_ stays null and no slots exist; dadosCena() may be called only
    // after this test has passed.
    if (!dadosCena_) return contentWarning("The zen catalogue has no scene named " + *cena);

    tituloFrase = dadosCena_->tituloFrase;
    contadores = dadosCena_->contadores;
    QVariantList published;
    for (int area = 0; area < std::ssize(dadosCena_->areas); ++area) {
        // A slot's number equals its index in slots_, in the catalogue's areas and in the saved
        // states; all three are indexed by it.
        slots_.push_back(addComponent<DecoracaoAreaZen>(this, area));
        published << QVariant::fromValue(slots_.back());
    }
    LoadData();
    // Published after LoadData, so that the slots already have their state when the screen gets
    // them.
    slotsDecoracoesScript = published;
}

bool AreaZenManager::tutorialDue() {
    return TutorialAreaZen::due();
}

void AreaZenManager::onDestroy() {
    service<Preferences>().save();
}

void AreaZenManager::LoadData() {
    AreaZenSaveHandler::VerificaSave();
    // The scene's save entry is prepared before showSlots reads the states from it.
    AreaZenSaveHandler::InicializaCena(dadosCena());
    coverResourceTable();
    AtualizarRecursos();

    showSlots();
    if (slots_.size() < 4) logError("Erro: A limpesa da casa nao pode ser concluida!");
    // Whatever stands in a slot is owned, even if the save had lost its record.
    for (const DecoracaoAreaZen* shown : slots_) {
        const DecoracoesAtuais& state = shown->decoracaoAtual();
        if (state.decorated() && !AreaZenSaveHandler::JaComprouItem(state.tipoObj, state.decoracao)) {
            AreaZenSaveHandler::SalvaUmaDecoracao(dadosCena(), shown->idBotao, state);
        }
    }
}

void AreaZenManager::showSlots() {
    const std::vector<DecoracoesAtuais> states = AreaZenSaveHandler::GetDecoracoesNaCena(dadosCena());
    for (DecoracaoAreaZen* shown : slots_) shown->CarregaObjeto(states[shown->idBotao]);

    const bool littered = std::ranges::any_of(kSlotsThatLitterTheBackground, [&](size_t area) {
        return area < states.size() && !states[area].decoracaoCleaned();
    });
    // With slot 3 littered the dirty background stays, even if slot 0 is clean; litter in slot 1
    // alone does not bring it up.
    fundo = littered ? dadosCena().fundoSujo : dadosCena().fundoLimpo;
}

void AreaZenManager::UpdateDecoration(int area, const DecoracoesAtuais& state) {
    AreaZenSaveHandler::SalvaUmaDecoracao(dadosCena(), area, state);
    // All of them, because a level belongs to the decoration and it may stand in several slots.
    showSlots();
    // After the save, because the count is taken from the saved decorations.
    CheckHubUnlock();
}

void AreaZenManager::CheckHubUnlock() {
    if (AreaZenSaveHandler::GetHubUnlockStatus() || *cena != AreaZenScriptableObj::kQuintal) return;
    const int decorated = AreaZenSaveHandler::countDecorated(cena);
    logInfo("Areas com decoração: " + QString::number(decorated));
    // If 5 are needed and 3 are decorated, 2 are missing; a surplus gives 0.
    missingForHub = std::max(0, AreaZenScriptableObj::instance().numeroDecoracaoDesbloqueioHub - decorated);
    if (!AreaZenSaveHandler::hubIsEarned()) return;

    logInfo("Destravando!");
    // Reached only in the visit that unlocks the hub, since the first test returns at later calls.
    menuAZHub = true;
    AreaZenSaveHandler::data().DesbloquearHub();
}

void AreaZenManager::ClicouBotao(int area) {
    FecharTodosMenus();
    acoesGrid = false;
    // Set before a menu opens, because the menus act on this slot.
    lastArea = area;
    DecoracaoAreaZen& tapped = slot(area);
    if (tapped.littered) {
        menuLimparArea->MostrarTela();
    } else if (tapped.empty) {
        // Tested before podeMelhorar, which is true on an empty slot too and would lead to the
        // upgrade menu.
        tapped.TrocarItem();
    } else if (tapped.podeMelhorar()) {
        menuMelhorarItem->MostrarTela();
    } else {
        menuDescartarItem->MostrarTela();
    }
}

void AreaZenManager::ClicouBotaoVoltar() {
    for (AreaZenMenusBase* menu : menus()) {
        // One press closes one menu, the first open one in the order of menus(), and stays in the
        // scene.
        if (menu->shown) return menu->close();
    }
    goToScene(AreaZenSaveHandler::GetHubUnlockStatus() ? kHubScene : "Home");
}

void AreaZenManager::FecharTodosMenus() {
    for (AreaZenMenusBase* menu : menus()) menu->close();
}

void AreaZenManager::DestacaDecoracoes() {
    acoesGrid = false;
    for (DecoracaoAreaZen* shown : slots_) shown->Destacar();
}

void AreaZenManager::ConsomeRecursos(const Cost& cost) {
    for (const Recurso& line : cost) pay(line);
    // Raised once the whole cost is paid, so that the counters that listen read the final amounts.
    AtualizarRecursos();
}

std::vector<AreaZenMenusBase*> AreaZenManager::menus() const {
    return {menuMelhorarItem.get(), menuMostrarDecoracoes.get(), menuLimparArea.get(), menuDescartarItem.get(),
            menuEscolherCategoria.get()};
}

}  // namespace solvira
