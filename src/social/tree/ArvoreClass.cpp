/*
 * Runs the family tree screen over the people held by ArvoreSaveManager. Once the save is loaded,
 * readData either lays out and draws the tree or, if it has no player, opens the form for creating
 * one. Later edits pass through reload, and a tree replaced by the save manager is drawn again
 * through readData. Leaving the screen saves or backs up, then reports the visit.
 */
#include "social/tree/ArvoreClass.h"

#include "core/analytics/EventsHandler.h"
#include "core/help/PauseScript.h"
#include "core/localization/ZorvelaText.h"
#include "engine/text/Phrases.h"
#include "platform/Preferences.h"
#include "social/tree/canvas/ArvorePersonControl.h"
#include "social/tree/editing/ButtonsArvore.h"
#include "social/tree/save/ArvoreSaveManager.h"

namespace solvira {

ArvorePeople& ArvoreClass::tree() {
    return ArvoreSaveManager::instance().dados;
}

void ArvoreClass::onEnable() {
    listen(ButtonsArvore::newPerson, &ArvoreClass::showCreation);
    listen(ArvorePersonControl::idPerson, &ArvoreClass::mandarInfoparaBotao);
    listen(ArvorePersonControl::movePessoa, &ArvoreClass::movendoParaPessoa);
    listen(Drag_Family::dragF, &ArvoreClass::sumirBotoes);
    listen(PauseScript::MyPause, &ArvoreClass::pauseGame);
    listen(ArvoreSaveManager::instance().replaced, &ArvoreClass::readData);
}

void ArvoreClass::onStart() {
    // The timer runs just while unpaused, so the duration reported in onDestroy leaves pauses out.
    if (!_pause) _tempoArvore.start();
    ArvoreSaveManager& saves = ArvoreSaveManager::instance();
    if (saves.loaded) return readData();
    // The answer may come after the screen is gone; QPointer then reads as null and the callback
    // does nothing.
    saves.load([self = QPointer(this)](int) {
        if (self && self->isRunning()) self->readData();
    });
}

void ArvoreClass::readData() {
    _buttonsVisible = false;
    if (tree().hasPlayer()) {
        tutorial->send("PularTutorial");
        closeForm();
        ArvoreDistribuicao layout(tree(), TreeSpacing::forCard(cardSize));
        return criaFamilia(layout);
    }
    // People without a player among them get a notice before the tree is emptied; an already empty
    // tree goes straight to the form.
    if (!tree().pessoas.empty()) avisoArvore(ZorvelaText::Avisos::aviso_arvoreAntiga());
    tree().pessoas.clear();
    draft->fillFrom({});
    formTitle = phrase("Arvore/Ficha/SobreVoce");
    form = PlayerForm;
}

void ArvoreClass::reload() {
    _changes = true;
    ArvoreSaveManager& saves = ArvoreSaveManager::instance();
    // Saving precedes loading, so the load follows an attempt to store the latest edits.
    saves.save();
    if (saves.hasUnsavedChanges()) avisoArvore(phrase("Arvore/Avisos/NaoSalvou"));
    saves.load();
    // Drawn without waiting for the cloud's answer; should that bring a newer tree, `replaced` draws again.
    ArvoreDistribuicao layout(tree(), TreeSpacing::forCard(cardSize));
    layout.calculaTamanhos();
    criaFamilia(layout);
}

void ArvoreClass::pauseGame(bool paused) {
    _pause = paused;
    paused ? _tempoArvore.stop() : _tempoArvore.start();
    _buttonsVisible = false;
}

void ArvoreClass::onUpdate(double delta) {
    // A pause holds the centring where it is, and it continues afterwards.
    if (!_pause && centring_) advanceCentring(delta);
}

void ArvoreClass::onDestroy() {
    // A mere visit must not stamp the tree as the newest: it would then overwrite another device's changes.
    ArvoreSaveManager& saves = ArvoreSaveManager::instance();
    // Both are required: unsaved data, and an edit that went through reload during this visit.
    if (saves.hasUnsavedChanges() && _changes) {
        saves.save();
    } else {
        saves.backUp();
    }
    const int size = static_cast<int>(tree().pessoas.size());
    EventsHandler::instance().newEvent(QString("arvore_info_%1").arg(idade),
                                       {{"duration", _tempoArvore.seconds()}, {"changes", _changes}, {"size", size}});
    service<Preferences>().setText("gameID", gameID);
    service<Preferences>().save();
}

}  // namespace solvira
