#include "engine/stage/KeptTypes.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSet>

namespace solvira {

namespace {

/// The files that made the objects under `root`: each object's context is that of the file it is declared in.
QSet<QUrl> filesUnder(const QObject& root) {
    QSet<QUrl> files;
    QSet<const QObject*> seen;
    std::vector<const QObject*> pending = {&root};
    while (!pending.empty()) {
        const QObject* object = pending.back();
        pending.pop_back();
        if (seen.contains(object)) continue;
        seen.insert(object);
        if (const QQmlContext* context = qmlContext(object)) {
            const QUrl file = context->baseUrl();
            if (file.path().endsWith(".qml")) files.insert(file);
        }
        for (const QObject* child : object->children()) pending.push_back(child);
        // Items made by a view or a repeater belong to their parent item, not to their maker.
        if (const auto* item = qobject_cast<const QQuickItem*>(object)) {
            for (const QQuickItem* child : item->childItems()) pending.push_back(child);
        }
    }
    return files;
}

}  // namespace

KeptTypes::KeptTypes(QQmlEngine& engine) : engine_(engine) {}

KeptTypes::~KeptTypes() = default;

void KeptTypes::noteScene(const QObject& root) {
    const qint64 scene = ++scenesNoted_;
    for (const QUrl& file : filesUnder(root)) {
        const auto [use, isNew] = uses_.try_emplace(file);
        use->second.lastSeen = scene;
        // The type is loaded and complete, since the scene is made of it: holding it costs no loading.
        if (!isNew && !use->second.holder) use->second.holder = std::make_unique<QQmlComponent>(&engine_, file);
    }
    std::erase_if(uses_, [scene](const auto& entry) { return scene - entry.second.lastSeen >= kForgottenAfter; });
}

}  // namespace solvira
