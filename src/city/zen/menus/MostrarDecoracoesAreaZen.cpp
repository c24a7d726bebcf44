/*
 * Lists the decorations of one or more types, lets the player select one and, once it is paid for,
 * announces it through MudaDecoracao().
 */
#include "city/zen/menus/MostrarDecoracoesAreaZen.h"

#include "city/zen/menus/AreaZenEscolherCategoria.h"

namespace solvira {

void MostrarDecoracoesAreaZen::onEnable() {
    listen(AreaZenEscolherCategoria::OnCategoryChosen, &MostrarDecoracoesAreaZen::MostrarDecoracoesCategoria);
}

void MostrarDecoracoesAreaZen::MostrarDecoracoesCategoria(QStringList types) {
    QVariantList choices;
    for (const QString& tipo : types) {
        const AreaZenObjetoSO& type = *AreaZenScriptableObj::instance().GetTipo(tipo);
        for (int id = 0; type.has(id); ++id) choices << QVariant::fromValue(new AreaZenEscolha(type, id, this));
    }
    // deleteLater() puts the deletion off until control returns to the event loop, so a handler
    // still running on an old choice can finish.
    for (const QVariant& earlier : *togglesEscolha) earlier.value<QObject*>()->deleteLater();
    togglesEscolha = choices;
    index = -1;
    open("AreaZen/Lista/Titulo");
}

void MostrarDecoracoesAreaZen::SelecionouObjeto(int toggle) {
    index = toggle;
    if (!selected()) return;
    // Replaces the empty cost that open() stored, so that payAndClose() charges for this choice.
    custoRecursos = selected()->PegarCusto();
    custoRecursosScript.VerificaSePodeComprar(custoRecursos);
}

void MostrarDecoracoesAreaZen::EscolheuToggle() {
    if (selected() && payAndClose()) selected()->MudaDecoracao(lastSlot().idBotao);
}

}  // namespace solvira
