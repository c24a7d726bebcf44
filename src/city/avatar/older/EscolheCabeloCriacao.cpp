/*
 * Keeps a two-slot window over the styles and works out which slot holds the chosen one, after a
 * page turn as well as after a choice.
 */
#include "city/avatar/older/EscolheCabeloCriacao.h"

#include "city/avatar/older/CharacterPartsInfo.h"
#include "city/avatar/older/SelecionarCabelo.h"
#include "engine/Table.h"

namespace solvira {
namespace {

constexpr int kPageSize = 2;

}  // namespace

void EscolheCabeloCriacao::onEnable() {
    count = table<CharacterPartsInfo>().count();
    listen(SelecionarCabelo::seleCabelo, &EscolheCabeloCriacao::cabeloEscolhido);
    listen(AvatarManager::avatarManagerCabelo, &EscolheCabeloCriacao::cabeloEscolhido);
}

void EscolheCabeloCriacao::cabeloEscolhido(int style) {
    _cabeloSelecionado = style;
    // Only the first style reported may turn the page; later choices leave the window where it is.
    if (!std::exchange(inicio, true) && style >= kPageSize) novasOpcoes(style);
    highlightAtivado();
}

void EscolheCabeloCriacao::novasOpcoes(int direction) {
    // With 4 styles the right slot goes from 1 to 3 and stops, as 3 is not below 3.
    if (direction >= 0 && _mostraCabelo < count - 1) _mostraCabelo += kPageSize;
    if (direction < 0 && _mostraCabelo > 1) _mostraCabelo -= kPageSize;
    canGoBack = _mostraCabelo > 1;
    canGoForward = _mostraCabelo < count - 1;
    highlightAtivado();
}

void EscolheCabeloCriacao::highlightAtivado() {
    // When _mostraCabelo is 3 the page starts at style 2, so style 3 gives slot 1.
    const int slot = _cabeloSelecionado - (_mostraCabelo - 1);
    highLight = slot >= 0 && slot < kPageSize ? slot : -1;
}

}  // namespace solvira
