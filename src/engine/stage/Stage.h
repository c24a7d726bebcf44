#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <vector>

namespace solvira {

/// The window and the canvas in it: 1080 units wide, 1920 or more high, scaled to fit.
class Stage : public QObject {
    Q_OBJECT

public:
    static constexpr int kCanvasWidth = 1080;
    static constexpr int kCanvasHeight = 1920;

    Stage();
    ~Stage() override;

    QQuickWindow& window() { return window_; }
    QQuickItem& canvas() { return canvas_; }
    QQmlEngine& qml() { return qml_; }

    /// The address of a module's QML file: "Faces/RostosScene.qml". An absolute path stands for itself.
    static QUrl urlOf(const QString& file);

    /// Makes an item from a QML file without showing it; null, with a warning, when the file is faulty.
    std::unique_ptr<QQuickItem> create(const QString& file, const QVariantMap& properties = {});

    /// Puts a scene on the canvas, under the overlays, and keeps it as large as the canvas.
    void showScene(QQuickItem& scene);

    /// Shows the paper that every scene's curtain starts as, until a scene is put on the canvas: the window can then
    /// open before its first scene is made.
    void coverUntilFirstScene();

    /// Adds a layer above all scenes that stays until the game ends.
    QQuickItem* addOverlay(const QString& file, const QVariantMap& properties = {});

    /// Whether the window has put a first frame of a scene on the screen, which work that can wait leaves to go first.
    bool hasBeenShown() const { return shown_; }
    /// Does the work once the first frame of a scene is on the screen, or at once if it is.
    void afterFirstFrame(const std::function<void()>& work);

    Q_SIGNAL void canvasResized();
    Q_SIGNAL void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitCanvas();
    void place(QQuickItem& layer, double z);

    QQmlEngine qml_;
    QQuickWindow window_;
    QQuickItem canvas_;
    std::vector<std::unique_ptr<QQuickItem>> overlays_;
    std::unique_ptr<QQuickItem> cover_;
    QMetaObject::Connection firstFrame_;
    bool hasScene_ = false;
    bool shown_ = false;
};

}  // namespace solvira
