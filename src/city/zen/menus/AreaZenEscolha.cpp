/*
 * Builds one entry of the decoration list, with its picture, ownership and price.
 */
#include "city/zen/menus/AreaZenEscolha.h"

#include "city/zen/model/AreaZenSaveHandler.h"

namespace solvira {

AreaZenEscolha::AreaZenEscolha(const AreaZenObjetoSO& type, int decoracao, QObject* parent)
    : QObject(parent), objetoSO(type), idDecoracao(decoracao) {
    nomeFrase = type.objetos[decoracao].nomeFrase;
    picture = type.objetos[decoracao].modelos.last();
    adquirido = AreaZenSaveHandler::JaComprouItem(type.tipoObj, decoracao);
    // adquirido has to be set by now, since PegarCusto() reads it.
    custoRecursosScript.VerificaSePodeComprar(PegarCusto());
}

Cost AreaZenEscolha::PegarCusto() const {
    // The front cost is the price of level 0.
    return adquirido ? Cost() : objetoSO.custoRecursos.front();
}

}  // namespace solvira
