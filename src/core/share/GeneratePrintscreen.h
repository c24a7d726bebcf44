#pragma once

#include <QQuickItem>

#include "engine/Component.h"

namespace solvira {

/// The scene's screenshot maker; every AppScene has one. Set `*picture`, wait until it is clear, then test
/// `*succeeded`.
class GeneratePrintscreen : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// When set, only what lies inside this item is captured.
    REF(QQuickItem, camera)

public:
    /// A capture is requested.
    static inline Static<bool> picture{false};
    /// Whether the last capture reached the file.
    static inline Static<bool> succeeded{false};
    /// Raised after each capture, also a failed one.
    static inline StaticEvent<> OnPrintScreenFinished;

    /// The one file that every capture replaces.
    static QString filePath();

    /// Starts a capture, unless one is under way.
    Q_INVOKABLE void generate();

protected:
    void onUpdate(double delta) override;
    /// A request may be set from anywhere.
    bool needsFrames() const override { return *picture; }
    void onDestroy() override;

private:
    Routine capture();

    RoutineHandle takingPicture;
};

}  // namespace solvira
