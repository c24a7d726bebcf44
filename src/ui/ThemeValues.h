#pragma once

#include <QColor>
#include <QString>

namespace solvira {

/// The few values of Theme.qml that the kit's C++ items draw with. They must match it, which a test checks: a
/// QML file's singleton is not within reach of C++ while the items that it would serve are being made.
struct ThemeValues {
    static inline const QColor card{0xFF, 0xFF, 0xFF};
    static inline const QColor ink{0x05, 0x0D, 0x4F};
    static inline const QColor shadow = QColor::fromRgba(0x0F4A2E10);
    static inline const QString iconFamily{"Material Icons"};
    static constexpr int iconSize = 72;
    static constexpr int radius = 40;
    static constexpr int lip = 12;
    static constexpr int quick = 120;
};

}  // namespace solvira
