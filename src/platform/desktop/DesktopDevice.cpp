/*
 * Reads the language from the system locale and keeps the screen on through the screen saver's
 * D-Bus service. keepScreenAwake records the wish and inhibitScreenSaver asks for a cookie, which
 * arrives later; asking_ and inhibition_ keep it to one open request or one held cookie.
 */
#include "platform/desktop/DesktopDevice.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLocale>

namespace solvira {
namespace {

QDBusPendingCall callScreenSaver(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage message = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

}  // namespace

Language DesktopDevice::language() const {
    // Only the first preferred language counts: pt-BR and pt-PT both give Portuguese, an empty
    // list English.
    const QLocale preferred(QLocale::system().uiLanguages().value(0));
    return preferred.language() == QLocale::Portuguese ? Language::Portuguese : Language::English;
}

void DesktopDevice::keepScreenAwake(bool awake) {
    awake_ = awake;
    if (awake && !inhibition_ && !asking_) inhibitScreenSaver();
    // The cookie is forgotten as it is handed back, so a repeated false sends nothing.
    if (!awake && inhibition_) callScreenSaver("UnInhibit", {*std::exchange(inhibition_, std::nullopt)});
}

void DesktopDevice::inhibitScreenSaver() {
    asking_ = true;
    connect(new QDBusPendingCallWatcher(callScreenSaver("Inhibit", {"Solvira", "Guided activity"}), this),
            &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* watcher) {
                watcher->deleteLater();
                asking_ = false;
                const QDBusPendingReply<uint> cookie = *watcher;
                // Leaves inhibition_ empty, so the next wish to stay awake asks again.
                if (cookie.isError()) return;
                inhibition_ = cookie.value();
                keepScreenAwake(awake_);  // The wish may have changed while the answer was on its way.
            });
}

}  // namespace solvira
