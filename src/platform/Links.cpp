#include "platform/Links.h"

#include <QStringList>

#include "engine/Log.h"

namespace solvira {

bool Links::open(const QString& address) {
    const QUrl url(address);
    const bool allowed = url.isValid() && QStringList{"https", "http", "mailto"}.contains(url.scheme());
    if (allowed && launch(url)) return true;
    // The query of a sign-in address is private.
    logWarning("Could not open " + url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment));
    return false;
}

}  // namespace solvira
