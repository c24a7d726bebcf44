/*
 * Passes the warnings of two events on to the flowchart.
 */
#include "social/tree/editing/AvisosArvore.h"

#include "social/tree/ArvoreClass.h"
#include "social/tree/editing/ButtonsArvore.h"

namespace solvira {

void AvisosArvore::onEnable() {
    listen(ArvoreClass::avisoArvore, &AvisosArvore::mostraTexto);
    listen(ButtonsArvore::avisoCriar, &AvisosArvore::mostraTexto);
}

void AvisosArvore::mostraTexto(const QString& text) {
    flowchart->stopAllBlocks();
    // The text is set before the message goes out, so whatever the message starts finds it.
    flowchart->setVariable("mensagem", text);
    flowchart->send("InputInvalido");
}

}  // namespace solvira
