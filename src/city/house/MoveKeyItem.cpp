/*
 * Tells the listeners whether the door opened, then sends the avatar to it, so that the answer is
 * known before it arrives.
 */
#include "city/house/MoveKeyItem.h"

#include "platform/Audio.h"
#include "training/daily/BlockGameUsageInfo.h"

namespace solvira {

void MoveKeyItem::press() {
    if (pause) return;
    const bool allowed = BlockGameUsageInfo::instance().canIPlay();
    estado = allowed ? Opening : Refused;
    service<Audio>().playEffect(allowed ? "house/sound/door" : "house/sound/locked");
    // Sent on a refusal too, which withdraws an earlier permission.
    portaAberta(allowed);
    myItem(keyItemPos);
}

}  // namespace solvira
