/*
 * Copies the selected person into the panel's states and turns a pressed button into a request for
 * a form, once the relation rules have raised no objection.
 */
#include "social/tree/editing/ButtonsArvore.h"

#include "social/tree/ArvoreClass.h"
#include "social/tree/save/ArvoreSaveManager.h"

namespace solvira {

namespace {

std::optional<LinkKind> linkKindNamed(const QString& name) {
    if (name == "Pais") return LinkKind::Pais;
    if (name == "Conjuge") return LinkKind::Conjuge;
    if (name == "Filhos") return LinkKind::Filhos;
    return std::nullopt;
}

}  // namespace

void ButtonsArvore::onEnable() {
    listen(ArvoreClass::selecionouPessoa, &ButtonsArvore::escolheuPessoa);
}

void ButtonsArvore::escolheuPessoa(const Person& person, const QImage& photo) {
    personId = person.id;
    personName = person.name;
    birthDate = person.data;
    portrait = QVariant(photo);
}

void ButtonsArvore::escolherTipo(const QString& kind) {
    const ArvorePeople& tree = ArvoreSaveManager::instance().dados;
    if (!tree.getPessoa(personId)) return;
    // A name other than the three kinds, such as "Edit", gives no link; it skips checkLink and
    // asks for the edit form.
    const std::optional<LinkKind> link = linkKindNamed(kind);
    if (const TreeRefusal refusal = link ? checkLink(tree, personId, *link) : std::nullopt) {
        return avisoCriar(refusal->text());
    }
    // Dragging is blocked only past the refusal, since a refused press opens no form whose closing
    // would release it.
    buttonDrag(true);
    newPerson(personId, link);
}

}  // namespace solvira
