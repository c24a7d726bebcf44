#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "app/LeftoverMemory.h"
#include "engine/App.h"
#include "engine/FrameLoop.h"
#include "engine/text/Phrases.h"

namespace solvira {

struct LaunchOptions {
    /// Empty for the user's usual folder.
    QString dataDir;
    /// Empty for the built-in settings.
    QString settingsFile;
    QString firstScene = "MainMenu";
    QSize windowSize{540, 960};

    // For the driver and the tests.

    /// Devices that record what they are asked, in place of the real ones.
    bool headless = false;
    std::optional<quint32> seed;
    /// Stands for the device's language.
    std::optional<Language> language;
    /// The calendar starts here and then follows the frame loop.
    QDateTime clock;
    /// Called when the services stand and no component does yet.
    std::function<void()> prepare;
    /// The time that the frame loop rests on; the device's when null.
    RestClock* restClock = nullptr;
};

/// One run of the whole game. Its destructor runs the quit and destroy steps.
class Application {
public:
    /// Throws std::runtime_error, with a message for the user, when the settings or the content are unusable.
    explicit Application(const LaunchOptions& options);
    ~Application();
    Q_DISABLE_COPY_MOVE(Application)

private:
    App app_;
    FrameLoop loop_;
    std::optional<LeftoverMemory> leftovers_;
};

}  // namespace solvira
