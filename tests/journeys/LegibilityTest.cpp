/*
 * Loads each scene by name, lets it run for two seconds and reports what legibilityProblems()
 * finds there. This is done in a fresh launch for each pair of language and window size, eight in
 * all. The failures do not stop the test, so one run lists the problems of all scenes it gets
 * through.
 */
#include "support/driver/Legibility.h"

#include "engine/stage/Scenes.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

using Device = std::tuple<Language, QSize>;

class EveryScene : public AppTest, public testing::WithParamInterface<Device> {};

TEST_P(EveryScene, IsLegible) {
    options.language = std::get<Language>(GetParam());
    options.windowSize = std::get<QSize>(GetParam());
    launch();
    for (const QString& name : scenes().names()) {
        driver().loadScene(name);
        driver().wait(2);
        for (const QString& problem : legibilityProblems(driver())) {
            ADD_FAILURE() << driver().scene().toStdString() << ": " << problem.toStdString();
        }
    }
}

// Phones small and tall, and a window scaled by a fraction, which draws edges between pixels.
INSTANTIATE_TEST_SUITE_P(, EveryScene,
                         testing::Combine(testing::Values(Language::Portuguese, Language::English),
                                          testing::Values(QSize(540, 960), QSize(972, 1728), QSize(1080, 1920),
                                                          QSize(1080, 2400))),
                         [](const testing::TestParamInfo<Device>& device) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size is joined with an x, as in 540x960.
                             const QSize size = std::get<QSize>(device.param);
                             return languageName(std::get<Language>(device.param)).toStdString() +
                                    std::to_string(size.width()) + "x" + std::to_string(size.height());
                         });

}  // namespace
}  // namespace solvira
