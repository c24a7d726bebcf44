/*
 * Grows the loading text by one character per tick, reading it afresh each time.
 */
#include "core/localization/LoadingText.h"

#include "core/localization/ZorvelaText.h"

namespace solvira {

void LoadingText::onStart() {
    ZorvelaManager::Initialize();
    invokeRepeating(time, time, [this] { refreshText(); });
}

void LoadingText::refreshText() {
    fullText = ZorvelaText::General::txt_loading();
    // With 13 characters the length runs from 0 to 13 and then wraps to 0, so the full text is
    // shown too.
    text = fullText->left((text->size() + 1) % (fullText->size() + 1));
}

}  // namespace solvira
