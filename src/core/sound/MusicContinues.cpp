/*
 * Decides at each scene change whether the music goes on, changes or stops, and replaces the
 * effect table. Scene names are sorted into groups, and music carries over only within a shared
 * group. The single instance also hosts the effects bus, the interface taps and the narration.
 */
#include "core/sound/MusicContinues.h"

#include "core/sound/InstrucoesPorVoz.h"
#include "core/sound/InterfaceSounds.h"
#include "core/sound/SoundChannels.h"
#include "engine/World.h"

namespace solvira {

namespace {

enum class MusicGroup { Own, Garden, Market, Menus };

MusicGroup groupOf(const QString& scene) {
    const QString name = scene.toLower();
    if (name.startsWith("soko")) return MusicGroup::Garden;
    if (name == "mercadov2" || name == "reorganizarlista_mercado") return MusicGroup::Market;
    for (const char* word : {"home", "relatorio", "cafeteria", "seleciona", "descricao"}) {
        if (name.contains(word)) return MusicGroup::Menus;
    }
    return MusicGroup::Own;
}

}  // namespace

bool associatedScenes(const QString& lastScene, const QString& nextScene) {
    // Two scenes in Own never match, since each of them has its own music.
    return groupOf(lastScene) != MusicGroup::Own && groupOf(lastScene) == groupOf(nextScene);
}

MusicContinues& MusicContinues::instance() {
    static Static<QPointer<MusicContinues>> kept;
    // The QPointer turns null if the component is deleted, and the next use then makes another.
    if (!*kept) *kept = world().addPersistent<MusicContinues>();
    return **kept;
}

void MusicContinues::onAwake() {
    applyStoredChannels();
    sfxHandler = addComponent<Sound_Handler>();
    addComponent<InterfaceSounds>();
    addComponent<InstrucoesPorVoz>();
}

void MusicContinues::arrive(const QString& scene, const QString& music, double volume, const QStringList& effects) {
    const QString lastScene = std::exchange(currentScene, scene);
    // Reopening the same scene leaves both music and effects as they are.
    if (scene == lastScene) return;
    // Must come before the music check, because scenes that share music still have their own
    // effects.
    sfxHandler->SFX = effects;
    if (associatedScenes(lastScene, scene)) return;
    if (music.isEmpty()) {
        service<Audio>().stopMusic();
    } else {
        service<Audio>().playMusic(music, volume);
    }
}

}  // namespace solvira
