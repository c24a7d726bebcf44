#include "support/driver/Legibility.h"

#include "engine/stage/Scenes.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

using Device = std::tuple<Language, int>;

class EveryScene : public AppTest, public testing::WithParamInterface<Device> {};

TEST_P(EveryScene, IsLegible) {
    options.language = std::get<Language>(GetParam());
    options.windowSize = {1080, std::get<int>(GetParam())};
    launch();
    for (const QString& name : scenes().names()) {
        driver().loadScene(name);
        driver().wait(2);
        for (const QString& problem : legibilityProblems(driver())) {
            ADD_FAILURE() << driver().scene().toStdString() << ": " << problem.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScene,
                         testing::Combine(testing::Values(Language::Portuguese, Language::English),
                                          testing::Values(1920, 2400)),
                         [](const testing::TestParamInfo<Device>& device) {
                             return languageName(std::get<Language>(device.param)).toStdString() +
                                    std::to_string(std::get<int>(device.param));
                         });

}  // namespace
}  // namespace solvira
