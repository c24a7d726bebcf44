/*
 * Turns a press into events: the selection goes out before the movement, while a fake card only
 * asks to close the panel.
 */
#include "social/tree/canvas/ArvorePersonControl.h"

#include "social/tree/save/Person.h"

namespace solvira {

void ArvorePersonControl::press() {
    if (_fake) return movePessoa(Person::kNobody);
    if (tutorial && personId == Person::kPlayerId) tutorial->send("ClickOnPlayer");
    if (tutorial && personId == kFirstRelative) tutorial->send("IndicatorOnFamiliar");
    idPerson(personId);
    movePessoa(personId);
}

}  // namespace solvira
