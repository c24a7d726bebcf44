/*
 * Hands links to the desktop's own handler and reports whether that succeeded.
 */
#pragma once

#include <QDesktopServices>

#include "platform/Links.h"

namespace solvira {

class DesktopLinks : public Links {
    bool launch(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

}  // namespace solvira
