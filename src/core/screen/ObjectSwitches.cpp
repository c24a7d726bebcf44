/*
 * Switches that change what is on screen by setting item visibility, when they start, when they
 * are enabled or when QML calls them.
 */
#include "core/screen/ObjectSwitches.h"

#include "core/navigation/TransicaoFases.h"

namespace solvira {

void Desativar::onStart() {
    if (desativaComTempo) invokeAfter(tempo, [this] { desativa(); });
}

void AtivaFlowMenu::AtivaMenuFlow() {
    if (menuFlow) menuFlow->setVisible(true);
}

void AtivarDesativarOutroObj::onEnable() {
    // Runs at every activation, so the list is hidden again whenever this component comes back.
    if (desativarOnEnable) DesativarObj();
}

void AtivarDesativarOutroObj::AtivarTransicaoFadeIn() {
    // An empty list gives null here.
    QQuickItem* first = objeto_.value(0);
    if (!first) return;
    first->setVisible(true);
    if (auto* transition = first->findChild<TransicaoFases*>()) transition->FadeIn();
}

void AtivarDesativarOutroObj::setShown(bool shown) {
    for (QQuickItem* object : std::as_const(objeto_)) {
        if (object) object->setVisible(shown);
    }
}

}  // namespace solvira
