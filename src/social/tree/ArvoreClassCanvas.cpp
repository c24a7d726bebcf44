/*
 * Lays the family out as cards and line segments for the scene and slides the view to a chosen
 * card. criaFamilia fills cards_, where centreOn looks positions up, so only a card from the
 * latest layout can be centred on. The movement lives in centring_, which centreOn sets and
 * advanceCentring carries on and finally clears.
 */
#include <QPolygonF>

#include "engine/World.h"
#include "social/tree/ArvoreClass.h"
#include "social/tree/save/TreePhotos.h"

namespace solvira {

namespace {

/// The layout's y grows upwards, the screen's downwards.
QPointF onScreen(QPointF point) {
    return {point.x(), -point.y()};
}

}  // namespace

void ArvoreClass::criaFamilia(ArvoreDistribuicao& layout) {
    cards_ = drawTree(layout);
    QVariantList people;
    QVariantList segments;
    QPolygonF centres;
    for (const TreeCard& card : cards_) {
        const Person& person = *layout.arvore.getPessoa(card.personId);
        centres << onScreen(card.position);
        people << QVariantMap{{"personId", person.id},
                              {"name", person.name},
                              {"position", onScreen(card.position)},
                              {"hasPhoto", person.photo},
                              {"photo", TreePhotos::escolheFoto(person)}};
        for (const QLineF& line : card.lines) {
            const QLineF placed = line.translated(card.position);
            // Flipping y can turn a segment's ends around; normalizing keeps its height from being
            // negative.
            segments << QRectF(onScreen(placed.p1()), onScreen(placed.p2())).normalized();
        }
    }
    clones = people;
    lines = segments;
    df->setFamilyArea(centres.boundingRect());
    df->fitOnce(*cardSize);
}

void ArvoreClass::mandarInfoparaBotao(int id) {
    const Person* person = tree().getPessoa(id);
    if (!person) return;
    idSelecionado = id;
    selecionouPessoa(*person, TreePhotos::escolheFoto(*person));
}

void ArvoreClass::movendoParaPessoa(int id) {
    if (id == Person::kNobody) return sumirBotoes();
    // Another card than the last one hides the panel first, so the toggle at the end of the
    // movement opens it.
    if (std::exchange(_lastPerson, id) != id) _buttonsVisible = false;
    centreOn(id, true);
}

void ArvoreClass::localizar(int id) {
    _buttonsVisible = false;
    centreOn(id, false);
}

void ArvoreClass::centreOn(int id, bool togglesPanel) {
    const auto card = std::ranges::find(cards_, id, &TreeCard::personId);
    if (card == cards_.end()) return;
    df->dragoff();
    df->setZoom(1);
    // The target holds for zoom 1, set above: a card at (300, -200) on screen is in the middle
    // when the position is (-300, 200).
    centring_ = Centring{df->position, -onScreen(card->position), togglesPanel};
    world().askForFrames();
}

void ArvoreClass::advanceCentring(double delta) {
    Centring& move = *centring_;
    // The call after t has reached 1 ends the movement. The flag is copied first, because reset
    // destroys what move refers to.
    if (move.t >= 1) {
        const bool togglesPanel = move.togglesPanel;
        centring_.reset();
        if (togglesPanel) _buttonsVisible = !_buttonsVisible;
        return;
    }
    move.t = std::min(1.0, move.t + delta / timeToReach);
    df->position = move.startPos + (move.target - move.startPos) * move.t;
}

void ArvoreClass::sumirBotoes() {
    _buttonsVisible = false;
    if (!tutorial->isEnabled()) arvoreDragfamily(false);
}

}  // namespace solvira
