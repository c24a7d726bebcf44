/*
 * Holds one slot's state and turns it into a picture and a phrase. Cleaning, placing and upgrading
 * each build a new state and hand it to change(), which passes it to the manager; the manager
 * saves it and calls CarregaObjeto on every slot. So state_ is replaced only by CarregaObjeto, and
 * the other methods never write it themselves.
 */
#include "city/zen/garden/DecoracaoAreaZen.h"

#include "city/zen/garden/AreaZenManager.h"

namespace solvira {

namespace {

constexpr double kHighlightSeconds = 2;

}  // namespace

DecoracaoAreaZen::DecoracaoAreaZen(AreaZenManager* manager, int number) : idBotao(number), areaZenManager(manager) {}

void DecoracaoAreaZen::onEnable() {
    listen(AreaZenEscolha::OnDecorationChosen, [this](const AreaZenObjetoSO* type, int area, int decoracao) {
        // Every slot hears each choice; only the one it was made for reacts.
        if (area == idBotao) MudaModelo(*type, decoracao);
    });
}

void DecoracaoAreaZen::ClicouBotao() {
    areaZenManager->ClicouBotao(idBotao);
    OnDecorationClicked(idBotao);
}

void DecoracaoAreaZen::CarregaObjeto(const DecoracoesAtuais& state) {
    state_ = state;
    littered = !state.decoracaoCleaned();
    empty = state.nivel == AreaZenData::kNivelLimpo;
    if (littered) {
        modeloAtual = objeto().lixo;
        labelPhrase = "AreaZen/Lugar/Sujo";
    } else if (empty) {
        const QString& own = design().modeloVazio;
        modeloAtual = own.isEmpty() ? AreaZenScriptableObj::instance().areaVazia : own;
        labelPhrase = "AreaZen/Lugar/Vazio";
    } else {
        modeloAtual = GetCurrentMenuSprite();
        labelPhrase = decoration().nomeFrase;
    }
}

void DecoracaoAreaZen::MostrarAreaVazia() {
    // The type is kept and the decoration set to 0, so objeto() and decoration() still find an
    // entry on an empty slot.
    change({0, AreaZenData::kNivelLimpo, state_.tipoObj});
}

void DecoracaoAreaZen::MudaModelo(const AreaZenObjetoSO& type, int decoracao) {
    const int reached = AreaZenSaveHandler::PegaNivelMaximo(type.tipoObj, decoracao);
    // The saved level is fitted to the catalogue: 5 reached with a highest level of 3 gives 3, and
    // a negative one gives 0. `decoracao` must be a valid index into the type's objects.
    change({decoracao, std::clamp(reached, 0, type.objetos[decoracao].highestLevel()), type.tipoObj});
}

void DecoracaoAreaZen::MelhorarItem() {
    // An empty slot passes podeMelhorar, hence the test for a decoration as well. From level 1 of
    // 3 it goes to 2; at 3 nothing happens.
    if (state_.decorated() && podeMelhorar()) change({state_.decoracao, state_.nivel + 1, state_.tipoObj});
}

void DecoracaoAreaZen::change(const DecoracoesAtuais& state) {
    // Worked out before UpdateDecoration, which reloads this slot and overwrites `littered`.
    // Cleaning counts because the slot was littered; emptying a decorated slot does not.
    const bool isImprovement = littered || state.decorated();
    areaZenManager->UpdateDecoration(idBotao, state);
    if (isImprovement) Q_EMIT improved();
}

void DecoracaoAreaZen::Destacar() {
    // Otherwise the earlier routine would end the new highlight too soon: called again after 1.5
    // seconds, it would last only half a second more.
    highlighting_.stop();
    highlighting_ = startRoutine(highlight());
}

Routine DecoracaoAreaZen::highlight() {
    selecionado = true;
    co_await seconds(kHighlightSeconds);
    selecionado = false;
}

void DecoracaoAreaZen::TrocarItem() {
    // A fixed slot takes only its own type, so the choice of a category is skipped.
    if (design().fixo) {
        areaZenManager->menuMostrarDecoracoes->MostrarDecoracoes(design().tipoObj);
    } else {
        areaZenManager->menuEscolherCategoria->MostrarCategorias(areaZenManager->dadosCena().categoria);
    }
}

const AreaZenObjetoSO& DecoracaoAreaZen::objeto() const {
    return *AreaZenScriptableObj::instance().GetTipo(state_.tipoObj);
}

QString DecoracaoAreaZen::nomeLimparAreaFrase() const {
    return design().fixo ? "Areas/" + design().tipoObj : areaZenManager->dadosCena().categoria.nomeLimparAreaFrase;
}

const AreaZenSlot& DecoracaoAreaZen::design() const {
    return areaZenManager->dadosCena().areas[idBotao];
}

}  // namespace solvira
