#pragma once

#include <QObject>
#include <QQmlEngine>
#include <memory>

namespace solvira {

/// The state of a dialogue that a phone's system would show, and that the desktop shows inside the app.
class Sheet : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The QML type that shows it; that type takes the sheet as its property `sheet`.
    virtual QString view() const = 0;

    Q_INVOKABLE void close() {
        if (std::exchange(open_, false)) Q_EMIT closed();
    }
    bool isOpen() const { return open_; }
    Q_SIGNAL void closed();

private:
    bool open_ = true;
};

/// Puts sheets on the screen.
class SheetHost {
public:
    virtual ~SheetHost() = default;

    /// Shows the sheet over everything else, and deletes it after it closed.
    virtual void present(std::unique_ptr<Sheet> sheet) = 0;
};

}  // namespace solvira
