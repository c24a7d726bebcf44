/*
 * Tests the legibility checker itself, which other tests rely on to find nothing. A sample card is
 * shown with one named fault switched on, and the checker's report is compared with the fault.
 */
#include "support/AppTest.h"
#include "support/driver/Legibility.h"

namespace solvira {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LayoutCheck : public AppTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    std::vector<std::string> problemsWith(const char* fault) {
        showTestScene("ui/LayoutFaults.qml");
        driver().find("layoutFaults")->setProperty("fault", fault);
        driver().wait(0.5);
        std::vector<std::string> problems;
        for (const QString& problem : legibilityProblems(driver())) problems.push_back(problem.toStdString());
        return problems;
    }
};

// Needs no parameter, so it runs once although the fixture can take them.
TEST_F(LayoutCheck, FindsNothingInACardThatIsLaidOutWell) {
    EXPECT_THAT(problemsWith(""), IsEmpty());
}

TEST_P(LayoutCheck, FindsEachKindOfFault) {
    const auto [fault, report] = GetParam();
    // Exactly one problem is allowed, so a fault that also sets off a second report fails.
    EXPECT_THAT(problemsWith(fault), ElementsAre(HasSubstr(report)));
}

INSTANTIATE_TEST_SUITE_P(, LayoutCheck,
                         testing::Values(std::pair("overlap", "overlapping texts"),
                                         std::pair("textSpill", "spills over its Card"),
                                         std::pair("pictureSpill", "spills over its Card"),
                                         std::pair("cover", "covered control: play")),
                         [](const auto& fault) { return std::string(fault.param.first); });

}  // namespace
}  // namespace solvira
