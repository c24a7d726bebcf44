#pragma once

#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Time.h"

namespace solvira {

class FrameLoop;

/// All living components, and the frame that steps them.
class World {
public:
    World();
    ~World();
    Q_DISABLE_COPY_MOVE(World)

    /// Makes a component that outlives scenes. It awakes at once; `destroy()` ends it.
    template <class T, class... Args>
    T* addPersistent(Args&&... arguments) {
        return persistent_->addComponent<T>(std::forward<Args>(arguments)...);
    }

    /// The components of a type whose items are shown, in step order; with `includeHidden`, the others too.
    template <class T>
    std::vector<T*> findAll(bool includeHidden = false) {
        std::vector<T*> found;
        for (Component* component : living(includeHidden)) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    /// The first of them, or null. It walks every component: keep the result rather than asking every frame.
    template <class T>
    T* find(bool includeHidden = false) {
        const std::vector<T*> found = findAll<T>(includeHidden);
        return found.empty() ? nullptr : found.front();
    }

    /// The shown component of a type whose own or whose item's `objectName` is `name`, or null.
    template <class T>
    T* findByName(const QString& name) {
        for (T* component : findAll<T>()) {
            if (isNamed(*component, name)) return component;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> findByTag(const QString& tag) {
        std::vector<T*> found = findAll<T>();
        std::erase_if(found, [&](const T* component) { return *component->tag != tag; });
        return found;
    }

    /// Resumes the routine every frame from the next one on. Components use `Component::startRoutine`.
    std::shared_ptr<RunningRoutine> schedule(Routine routine);
    /// For a routine that waits for time alone from the start: a rest goes on, and sets its alarm when it next rests.
    std::shared_ptr<RunningRoutine> scheduleQuietly(Routine routine);

    /// Runs one frame that lasted this long in real time.
    void step(qint64 milliseconds);
    /// Runs one frame after a rest of the frame loop, which lasted this long: time moves on by all of it, and the fixed
    /// step is taken at most once. True when a routine went on, which may let another go on in the next frame.
    bool stepAfterRest(qint64 milliseconds);
    /// Moves time on without a frame: the frame loop rested this long.
    void pass(qint64 milliseconds);

    /// Whether the frame loop must run: for a routine that waits for more than time, a scene that is waiting to come
    /// on, a component that has not started or that needs frames, or a hold.
    bool needsFrames() const;
    /// What needs frames now, by type: for finding what keeps a still screen awake.
    QStringList needingFrames() const;
    /// The routines that went on in the last frame after a rest and were not quiet, by their owners, while `restEnded`
    /// is heard.
    QStringList wentOnLately() const { return wentOnLately_; }
    /// Real seconds until the first routine that waits for time alone goes on; infinity when there is none.
    double secondsToNextWaitEnd() const;
    /// Keeps the frame loop running while it lives: for services that step every frame.
    Subscription holdFrames();
    /// Wakes the frame loop if it rests.
    void askForFrames();
    void setLoop(FrameLoop* loop) { loop_ = loop; }
    void setFocus(bool hasFocus);
    /// Runs the quit step, then ends the scene's components and after them the persistent ones.
    void quit();

    /// Raised when a rest of the frame loop ends, with what ended it: an event from outside, a routine that went on, or
    /// what needs frames. For a bench that names what keeps a screen awake; the words are only made while it listens.
    Event<QString> restEnded;
    /// Raised before anything else in a frame, for services that are not components.
    Event<> frameStarted;
    /// Raised after the components' fixed step.
    Event<> fixedStepEnded;
    /// Raised after the components' late step.
    Event<> frameEnded;

private:
    friend class Component;
    friend class Scenes;

    void add(Component* component);
    bool isHoldingActivation() const { return holdingActivation_; }

    /// Calls `show`, then wakes in step order all the components that it brought on stage.
    void wakeTogether(const std::function<void()>& show);
    /// Ends the components of the items under `root`, or of all items when it is null.
    void endComponentsIn(const QObject* root);
    void startNewcomers();
    void resumeRoutines(size_t count, bool afterRest);
    void stepComponents(bool afterRest);

    const std::vector<QPointer<Component>>& ordered();
    std::vector<Component*> living(bool includeHidden);
    template <class Step>
    void forEach(Step step);
    template <class Step>
    void forEachStarted(Step step);
    static bool isNamed(const Component& component, const QString& name);
    QString ownerOf(const RunningRoutine* routine) const;
    static QString nameOf(const QObject* object);

    Time& time_;
    std::vector<QPointer<Component>> components_;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::unique_ptr<Component> persistent_;
    FrameLoop* loop_ = nullptr;
    std::shared_ptr<int> holds_ = std::make_shared<int>(0);
    double fixedBacklog_ = 0;
    bool sorted_ = true;
    bool holdingActivation_ = false;
    int resumed_ = 0;
    QStringList wentOnLately_;
    bool hasFocus_ = true;
};

inline World& world() {
    return service<World>();
}

}  // namespace solvira
