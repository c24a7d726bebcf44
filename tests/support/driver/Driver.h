#pragma once

#include <QImage>
#include <memory>
#include <stdexcept>

#include "app/Application.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "support/driver/Screen.h"
#include "support/driver/VirtualTime.h"

namespace solvira {

/// The driver was asked for something that a player could not do.
struct DriverError : std::runtime_error {
    explicit DriverError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Plays the real app offscreen, on virtual time, through real input events. Points are canvas pixels.
class Driver : private QObject {
public:
    static constexpr int kFrameMilliseconds = 20;

    /// Selects the offscreen platform and the software renderer. Call it before the QGuiApplication is made. With
    /// SOLVIRA_DRIVE_WINDOW set to a size ("972x1728"), the app plays in a real window of that size on the display.
    static void prepareProcess();

    explicit Driver(LaunchOptions options);
    ~Driver() override;

    /// Quits the app and starts it again on the same data folder, with the calendar where it was.
    void restart(const QString& firstScene);

    void loadScene(const QString& name);
    QString scene() const;

    void frame();
    void wait(double seconds);
    /// The driver's clock: virtual seconds since the driver was made.
    double seconds() const { return static_cast<double>(time_.milliseconds()) / 1000; }
    /// Runs frames until the condition holds; false when it still does not after `limit` seconds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double limit = 10);

    /// Throws when the item is missing, hidden, disabled or covered.
    void tap(const QString& name);
    void tap(QPointF point);
    void drag(const std::vector<QPointF>& points);
    void press(QPointF point);
    void moveTo(QPointF point);
    void release();
    /// Drags the scroll views around an item until its centre is well inside them.
    void scrollTo(const QString& name);
    void type(const QString& text);
    void key(Qt::Key key);

    /// The shown item with this objectName, or null. Of several, one that can be reached.
    QQuickItem* find(const QString& name);
    bool canTap(const QString& name);
    /// Throws when no such item is shown.
    QRectF areaOf(const QString& name);
    std::vector<ScreenItem> items();
    /// Whether a shown text or control holds this text.
    bool showsText(const QString& text);

    QImage screenshot();
    Json state() const;
    const LogRecorder& log() const { return log_; }
    /// Gives the warnings so far, and forgets them.
    QStringList takeWarnings() { return std::exchange(log_.warnings, {}); }

    /// Closes the app; only the log may be read afterwards.
    void quit() { application_.reset(); }

private:
    void launch();
    bool eventFilter(QObject* watched, QEvent* event) override;
    Screen screen() const;
    QQuickItem& shown(const QString& name);
    void sendMouse(QEvent::Type type);

    LaunchOptions options_;
    LogRecorder log_;
    VirtualTime time_;
    std::unique_ptr<Application> application_;
    QPointF pointer_;
    bool pressed_ = false;
    int frames_ = 0;
};

}  // namespace solvira
