#pragma once

#include <QUrl>
#include <map>
#include <memory>

class QObject;
class QQmlComponent;
class QQmlEngine;

namespace solvira {

/// The compiled QML types that come back scene after scene, held through the trims of the component cache between
/// scenes so that a scene need not set them up again: the shared controls and frames, and those of a scene that the
/// player keeps coming back to, such as the hub. A type is held once two scenes shown have used it (two scenes, or the
/// same scene shown twice), and given back once `kForgottenAfter` scenes in a row have not; a type of a scene shown
/// once is never held.
class KeptTypes {
public:
    /// Scenes in a row that leave a held type unused before it is given back.
    static constexpr int kForgottenAfter = 5;

    explicit KeptTypes(QQmlEngine& engine);
    ~KeptTypes();
    Q_DISABLE_COPY_MOVE(KeptTypes)

    /// Notes the QML files whose objects make up the scene shown under `root`, holding those that an earlier scene
    /// used too, and gives back those that have gone unused for too long. The component cache can then be trimmed.
    void noteScene(const QObject& root);

private:
    struct Use {
        /// The number of the latest scene noted that used it.
        qint64 lastSeen = 0;
        /// Set once a second scene shown uses it.
        std::unique_ptr<QQmlComponent> holder;
    };

    QQmlEngine& engine_;
    std::map<QUrl, Use> uses_;
    qint64 scenesNoted_ = 0;
};

}  // namespace solvira
