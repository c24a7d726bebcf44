/*
 * Readies the screen's fade at the start; each later step does nothing when its object is absent.
 */
#include "city/avatar/scene/TransformacaoSQ.h"

#include "engine/World.h"

namespace solvira {

void TransformacaoSQ::onStart() {
    if (!transicaoScript) transicaoScript = world().find<TransicaoFases>(true);
    if (!transicaoScript) return;
    transicaoScript->hidden = false;
    transicaoScript->fadeInSemEvento = true;
}

void TransformacaoSQ::AtivaTransicaoDeTela() {
    if (transicaoScript) transicaoScript->FadeIn();
}

void TransformacaoSQ::AtivaParticulas() {
    // Called by name through Qt's meta-object system, so the item needs an invokable method
    // "play".
    if (particulas) QMetaObject::invokeMethod(particulas, "play");
}

}  // namespace solvira
