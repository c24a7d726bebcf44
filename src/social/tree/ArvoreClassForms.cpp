/*
 * Runs the forms that create the player, add a relative, and edit or remove a person. Each
 * confirming method requires its own form to be open and then has the draft checked; a refusal is
 * announced and leaves form and tree as they were. Accepted input goes through accept, which
 * writes the draft into the record, reloads and closes the form. The player passes two steps, and
 * the tree is replaced only at the second.
 */
#include "core/analytics/EventsHandler.h"
#include "core/localization/ZorvelaText.h"
#include "engine/Clock.h"
#include "engine/text/Phrases.h"
#include "social/tree/ArvoreClass.h"
#include "social/tree/editing/FormChecks.h"
#include "social/tree/save/TreePhotos.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {

namespace {

QString creationTitle(LinkKind kind) {
    switch (kind) {
        case LinkKind::Pais: return ZorvelaText::Arvore::titulo_criaPai();
        case LinkKind::Conjuge: return ZorvelaText::Arvore::titulo_criaConjuge();
        case LinkKind::Filhos: return ZorvelaText::Arvore::titulo_criaFilhos();
    }
    return {};
}

}  // namespace

bool ArvoreClass::refuses(const TreeRefusal& refusal) {
    if (refusal) avisoArvore(refusal->text());
    return refusal.has_value();
}

void ArvoreClass::showCreation(int id, std::optional<LinkKind> kind) {
    const Person& selected = *tree().getPessoa(id);
    idSelecionado = id;
    tipoPessoa = kind.value_or(tipoPessoa);
    // A new relative starts from an empty record, while editing starts from the selected person's
    // own data.
    draft->fillFrom(kind ? Person() : selected);
    formTitle = kind ? creationTitle(*kind) : ZorvelaText::Arvore::titulo_edit() + ' ' + selected.name;
    form = kind ? CreationForm : EditForm;
    _buttonsVisible = false;
    // A centring still under way would toggle the action panel at its end, over the open form.
    centring_.reset();
}

bool ArvoreClass::playerFormIsValid() const {
    return !refuses(checkPlayerForm(draft->tidyName(), draft->date, service<Clock>().today()));
}

void ArvoreClass::ChecarNomeData() {
    if (form == PlayerForm && playerFormIsValid()) form = HealthForm;
}

void ArvoreClass::checarCriar() {
    if (form != HealthForm || !playerFormIsValid()) return;
    idade = ageOn(service<Clock>().today(), draft->date);
    tree().mainPessoaID = Person::kPlayerId;
    tree().pessoas = {Person()};
    Person& player = tree().pessoas.front();
    player.parentesco = relation::kPlayer;
    accept(player);
    reportNewPerson("PlayerCreated");
}

void ArvoreClass::criarNovaPessoa() {
    if (form != CreationForm || !tree().getPessoa(idSelecionado)) return;
    if (refuses(checkCreationForm(tree(), draft->tidyName(), draft->date, service<Clock>().today()))) return;
    Person& added = addRelative(tree(), idSelecionado, tipoPessoa, draft->tidyName());
    const int id = added.id;
    accept(added);
    // The new card often lies beyond the edge of the screen.
    localizar(id);
    reportNewPerson("LastTutorial");
}

void ArvoreClass::editarPessoa() {
    Person* person = tree().getPessoa(idSelecionado);
    if (form != EditForm || !person) return;
    if (refuses(checkEditForm(tree(), person->id, draft->tidyName(), draft->date, service<Clock>().today()))) return;
    accept(*person);
}

bool ArvoreClass::podeRemover() {
    const Person* person = tree().getPessoa(idSelecionado);
    // A wrong form, a missing person or the player gives false without a notice; only an objection
    // from checkRemoval is announced.
    return form == EditForm && person && !person->isPlayer() && !refuses(checkRemoval(tree(), person->id));
}

void ArvoreClass::removerPessoa() {
    if (!podeRemover()) return;
    // The id may be handed out again by nextId once its record is gone, so the photo goes with the
    // person.
    TreePhotos::remove(idSelecionado);
    removeRelative(tree(), idSelecionado);
    reload();
    somArvore(somDelete);
    closeForm();
    localizarPrimeiraPessoa();
}

void ArvoreClass::cancelar() {
    if (form == HealthForm) {
        // The health step leads back one step. The player form itself matches neither branch, so
        // cancelling leaves it open.
        form = PlayerForm;
    } else if (form != PlayerForm) {
        closeForm();
    }
}

void ArvoreClass::confirmar() {
    switch (*form) {
        case PlayerForm: return ChecarNomeData();
        case HealthForm: return checarCriar();
        case CreationForm: return criarNovaPessoa();
        case EditForm: return editarPessoa();
        case NoForm: return;
    }
}

void ArvoreClass::accept(Person& person) {
    // A false result concerns the photo alone: the other fields are already in the record, so the
    // person is still accepted after the notice.
    if (!draft->applyTo(person)) avisoArvore(phrase("Arvore/Avisos/Foto"));
    EventsHandler::instance().newEvent("arvore_person", {{"parentesco", person.parentesco}});
    reload();
    somArvore(somAdd);
    closeForm();
}

void ArvoreClass::closeForm() {
    form = NoForm;
    // This lifts the block on dragging that ButtonsArvore raised when it asked for the form.
    arvoreDragfamily(false);
}

void ArvoreClass::reportNewPerson(const QString& tutorialMessage) {
    tutorial->send(tutorialMessage);
    if (DesafioDiarioManager* challenge = DesafioDiarioManager::instance()) challenge->endAGame(gameID, "");
}

}  // namespace solvira
