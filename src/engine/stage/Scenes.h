#pragma once

#include <QMap>
#include <QVariantMap>
#include <memory>

#include "engine/Event.h"

class QQmlComponent;
class QQuickItem;

namespace solvira {

/// A scene that loads in the background and takes over once it is allowed to.
struct SceneLoad {
    QString name;
    bool allowSceneActivation = true;
    /// Nothing but `allowSceneActivation` holds it back any more.
    bool isReady = false;
};

/// The scenes by name, as every data/<feature>/scenes.json lists them, and the one that is on stage.
///
/// A scene is swapped at the end of a frame: the old one's components are disabled and destroyed, the new one's awake
/// and are enabled, `activeSceneChanged` and `sceneLoaded` are raised, and then the new components start.
class Scenes {
public:
    Scenes();
    ~Scenes();
    Q_DISABLE_COPY_MOVE(Scenes)

    /// `file` is as for Stage::urlOf; `properties` are set on the scene's root.
    void add(const QString& name, const QString& file, const QVariantMap& properties = {});
    bool has(const QString& name) const { return entries_.contains(name); }
    QStringList names() const { return entries_.keys(); }

    QString activeName() const { return activeName_; }
    QQuickItem* activeItem() const { return active_.get(); }

    /// Swaps at the end of this frame. An unknown name logs an error, gives false and leaves the scene running.
    bool load(const QString& name);

    /// Null, with an error in the log, for an unknown name. Any later load replaces this one.
    std::shared_ptr<SceneLoad> loadAsync(const QString& name, bool holdActivation = false);

    /// Whether a scene asked for is still to be made. Its types are being set up meanwhile, on the QML engine's loader
    /// thread, and the engine's caches are then best left alone.
    bool isLoading() const { return compiling_ != nullptr; }

    /// Makes a swap that is due. The frame loop calls this; no component may.
    void swapIfDue();

    /// Ends the scene and leaves the stage empty.
    void clear();

    /// With the previous and the new name.
    Event<QString, QString> activeSceneChanged;
    Event<QString> sceneLoaded;

private:
    struct Entry {
        QString file;
        QVariantMap properties;
    };

    void addAllIn(const QString& listFile);
    void swapTo(const QString& name);

    QMap<QString, Entry> entries_;
    QString activeName_;
    std::unique_ptr<QQuickItem> active_;
    std::shared_ptr<SceneLoad> pending_;
    /// Keeps frames coming while a scene waits to come on.
    Subscription pendingFrames_;
    std::unique_ptr<QQmlComponent> compiling_;
    Subscription frameEnd_;
};

inline Scenes& scenes() {
    return service<Scenes>();
}

}  // namespace solvira
