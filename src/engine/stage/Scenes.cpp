#include "engine/stage/Scenes.h"

#include <QDir>
#include <QQmlComponent>

#include "engine/Log.h"
#include "engine/Table.h"
#include "engine/World.h"
#include "engine/stage/Stage.h"

namespace solvira {

Scenes::Scenes() : frameEnd_(world().frameEnded.subscribe([this] { swapIfDue(); })) {
    // The stage must outlive the scene on it.
    service<Stage>();
    for (const QString& feature : QDir(contentPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString listFile = feature + "/scenes.json";
        if (QFile::exists(contentPath(listFile))) addAllIn(listFile);
    }
}

Scenes::~Scenes() = default;

void Scenes::addAllIn(const QString& listFile) {
    const TableValue list = TableValue::load(listFile);
    for (const auto& [name, entry] : list.fields()) {
        if (has(name)) entry.fail("is listed twice");
        const QVariantMap properties =
            entry.has("properties") ? entry["properties"].toVariant().toMap() : QVariantMap();
        const int numbered = entry.valueOr("numbered", 0);
        if (numbered == 0) add(name, entry["file"], properties);
        for (int number = 1; number <= numbered; ++number)
            add(name + QString::number(number), entry["file"], properties);
    }
}

void Scenes::add(const QString& name, const QString& file, const QVariantMap& properties) {
    entries_.insert(name, {file, properties});
}

bool Scenes::load(const QString& name) {
    if (!has(name)) {
        logError(QString("There is no scene \"%1\"").arg(name));
        return false;
    }
    pending_ = std::make_shared<SceneLoad>(SceneLoad{.name = name, .isReady = true});
    pendingFrames_ = world().holdFrames();
    // The loader thread sets up the scene's types from now on, while this thread finishes the frame and takes the old
    // scene down: making the scene then waits only for what is left.
    compiling_ = std::make_unique<QQmlComponent>(&service<Stage>().qml(), Stage::urlOf(entries_[name].file),
                                                 QQmlComponent::Asynchronous);
    return true;
}

std::shared_ptr<SceneLoad> Scenes::loadAsync(const QString& name, bool holdActivation) {
    if (!load(name)) return nullptr;
    pending_->allowSceneActivation = !holdActivation;
    pending_->isReady = false;
    return pending_;
}

void Scenes::swapIfDue() {
    // A load counts as ready after one frame, and the swap waits for the compiler if it must. The frame of a swap thus
    // never depends on the speed of the machine.
    if (!pending_ || !std::exchange(pending_->isReady, true) || !pending_->allowSceneActivation) return;
    pendingFrames_.reset();
    swapTo(std::exchange(pending_, nullptr)->name);
}

void Scenes::clear() {
    if (active_) world().endComponentsIn(active_.get());
    active_.reset();
}

void Scenes::swapTo(const QString& name) {
    clear();
    const QString previous = std::exchange(activeName_, name);
    service<Time>().beginScene();

    Stage& stage = service<Stage>();
    world().wakeTogether([&] {
        active_ = stage.create(entries_[name].file, entries_[name].properties);
        if (active_) stage.showScene(*active_);
    });
    compiling_.reset();
    activeSceneChanged(previous, name);
    sceneLoaded(name);
    world().startNewcomers();
}

}  // namespace solvira
