/*
 * Takes the milestone photo in one routine: it waits for the camera, counts down, asks
 * `GeneratePrintscreen` for a picture through its static flag and shows the result. The game's id,
 * read from the preferences at the start, selects the frame, the logo and later the next scene.
 */
#include "city/photo/FotoRAManager.h"

#include "city/photo/PhotoRoute.h"
#include "core/analytics/EventsHandler.h"
#include "core/share/GeneratePrintscreen.h"
#include "core/share/ShareButton.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

constexpr int kCountdownFrom = 5;

}  // namespace

void FotoRAManager::onStart() {
    service<Device>().keepScreenAwake(true);
    gameIDFoto = service<Preferences>().getText("gameID");
    if (photoIds().contains(*gameIDFoto)) frame = "photo/art/frame-" + gameIDFoto->toLower();
    // The camera's news comes as a change of the binding, which the countdown's wait is told of.
    connect(this, &FotoRAManager::cameraLiveChanged, this, [] { world().askForFrames(); });
    startRoutine(Manager());
}

void FotoRAManager::onDestroy() {
    service<Device>().keepScreenAwake(false);
}

Routine FotoRAManager::Manager() {
    const auto live = [this] { return *cameraLive; };
    do {
        co_await untilAnEvent(live);
        co_await countDown();
    } while (!cameraLive);

    // These two frames fill the logo's corner with a picture of their own.
    logo = *gameIDFoto != "Gatinhos" && *gameIDFoto != "Mercado";
    capturing = true;
    service<Audio>().playEffect("core/sound/shutter");
    *GeneratePrintscreen::picture = true;
    // The wait ends when the flag is lowered; clearing `capturing` sooner could bring the rest of
    // the screen into the photo.
    co_await until([] { return !*GeneratePrintscreen::picture; });
    capturing = false;

    GetPictureAndShowIt();
    gameOver = true;
    EventsHandler::instance().newEvent(*gameIDFoto + "_PICTURE_fotora");
    *ShareButton::gameID = gameIDFoto;
}

Routine FotoRAManager::countDown() {
    // The camera is looked at after each second, so a loss ends the count early; `Manager` then
    // waits for it and starts again from 5.
    for (contagem = kCountdownFrom; contagem > 0 && cameraLive; contagem -= 1) {
        service<Audio>().playEffect("core/sound/toggle");
        co_await seconds(1);
    }
    contagem = 0;
}

void FotoRAManager::GetPictureAndShowIt() {
    // After a failed capture the file still holds some earlier screen.
    if (*GeneratePrintscreen::succeeded) fotoPlane = GeneratePrintscreen::filePath();
}

void FotoRAManager::ContinuarJogando() {
    const std::optional<PhotoRoute> route = routeAfterPhoto(gameIDFoto, *ShareButton::fase);
    if (!route) return;
    // The level is saved before the scene loads, so that the game can find it on opening. Without
    // a route the player stays on this screen.
    if (!route->levelKey.isEmpty()) {
        service<Preferences>().setInt(route->levelKey, route->storedLevel);
        service<Preferences>().save();
    }
    scenes().load(route->scene);
}

void FotoRAManager::SelecionarFase() {
    scenes().load(selectorAfterPhoto(gameIDFoto));
}

}  // namespace solvira
