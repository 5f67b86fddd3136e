/*
 * Checks how reports and questions travel between parts of the stage. A report is sent by type to
 * those who registered for that type, in the order they did; a question goes to the latest
 * answerer, or gets a default when there is none. A registration lasts as long as the object it
 * returns, so the tests keep each one in a variable and let go of it to end it.
 */
#include "stage/reports/NeighbourReports.hpp"
#include "stage/reports/PetReports.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/reports/StageReports.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

const core::Uuid pip = core::Uuid::random();
const core::Uuid miso = core::Uuid::random();

TEST(StageReports, AReportReachesEveryHearerInOrderAndNobodyElse) {
    StageReports reports;
    std::vector<std::string> heard;
    const auto first = reports.on<report::PetClicked>([&](const report::PetClicked&) { heard.push_back("first"); });
    const auto second = reports.on<report::PetClicked>([&](const report::PetClicked& r) {
        heard.push_back(r.pet == pip ? "second pip" : "second ?");
    });
    // Registered for another type of report, so it must stay silent when a click is sent.
    const auto other = reports.on<report::PetThrown>([&](const report::PetThrown&) { heard.push_back("thrown"); });
    reports.send(report::PetClicked{pip});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second pip"}));
    reports.send(report::HeldOpen{pip}); // nobody hears it: dropped
    EXPECT_EQ(heard.size(), 2u);
}

TEST(StageReports, WhispersNobodyHearsAreSaidAloud) {
    StageReports reports;
    std::vector<std::string> spoken, whispered;
    const auto speech = reports.on<report::Speak>([&](const report::Speak& r) { spoken.push_back(r.line.key); });
    // With no hearer for whispers, the same line arrives at the hearer of spoken ones instead.
    reports.send(report::Whisper{pip, {"psst", {}}});
    EXPECT_EQ(spoken, std::vector<std::string>{"psst"});
    const auto whispers =
        reports.on<report::Whisper>([&](const report::Whisper& r) { whispered.push_back(r.line.key); });
    reports.send(report::Whisper{pip, {"hush", {}}});
    EXPECT_EQ(whispered, std::vector<std::string>{"hush"});
    EXPECT_EQ(spoken, std::vector<std::string>{"psst"}); // heard as a whisper, not said aloud too
}

TEST(StageReports, UnansweredQuestionsGetTheirDefaults) {
    StageReports reports;
    // The defaults are no behaviour, not friends, no menu and, for a visitor at the window, just
    // watching.
    EXPECT_EQ(reports.ask(ask::Behavior{pip, {}}), std::nullopt);
    EXPECT_FALSE(reports.ask(ask::AreFriends{pip, miso}));
    EXPECT_FALSE(reports.ask(ask::PetMenu{pip}));
    EXPECT_EQ(reports.ask(ask::WindowWelcome{pip, miso}), brain::WindowWelcome::watch);
}

TEST(StageReports, TheLatestAnswererAnswersAndTheEarlierOneTakesOverWhenItLetsGo) {
    StageReports reports;
    const auto first = reports.answer<ask::WindowWelcome>([](const ask::WindowWelcome&) {
        return brain::WindowWelcome::welcome;
    });
    std::vector<core::Uuid> askedAbout;
    {
        // Lives until the end of the inner block; its destruction there hands the questions back
        // to the first answerer.
        const auto second = reports.answer<ask::WindowWelcome>([&](const ask::WindowWelcome& q) {
            askedAbout.push_back(q.visitor);
            return brain::WindowWelcome::chaseOff;
        });
        EXPECT_EQ(reports.ask(ask::WindowWelcome{pip, miso}), brain::WindowWelcome::chaseOff);
    }
    EXPECT_EQ(reports.ask(ask::WindowWelcome{pip, miso}), brain::WindowWelcome::welcome);
    // One entry shows that the second answerer was not asked again after it let go.
    EXPECT_EQ(askedAbout, std::vector{miso});
}

TEST(StageReports, AFeatureThatLetGoIsNotCalled) {
    StageReports reports;
    int calls = 0;
    auto hearing = reports.on<report::Sound>([&](const report::Sound&) { ++calls; });
    // The registration moves along with the object, so the report sent next is still heard, once.
    Hearing moved = std::move(hearing);
    reports.send(report::Sound{});
    // Assigning an empty Hearing lets go of the one held before, so the second report is not
    // counted.
    moved = Hearing{};
    reports.send(report::Sound{});
    EXPECT_EQ(calls, 1);
}

TEST(StageReports, AHearerStoppedByAnEarlierOneDuringTheSameReportIsNotCalled) {
    StageReports reports;
    std::vector<std::string> heard;
    // Made before the earlier hearer, whose function refers to it, and held by pointer so that it
    // can be destroyed from within a report.
    auto later = std::make_unique<Hearing>();
    const auto earlier = reports.on<report::Sound>([&](const report::Sound&) {
        heard.push_back("earlier");
        later.reset();
    });
    *later = reports.on<report::Sound>([&](const report::Sound&) { heard.push_back("later"); });
    reports.send(report::Sound{});
    // The pointer is already empty this time, and resetting it again does nothing.
    reports.send(report::Sound{});
    EXPECT_EQ(heard, (std::vector<std::string>{"earlier", "earlier"}));
}

TEST(StageReports, ClearedReportsReachNobodyAndAnswerWithDefaults) {
    StageReports reports;
    int sounds = 0;
    const auto hearing = reports.on<report::Sound>([&](const report::Sound&) { ++sounds; });
    const auto answer = reports.answer<ask::AreFriends>([](const ask::AreFriends&) { return true; });
    // Both registrations are still held here, but clearing cuts them off all the same.
    reports.clear();
    reports.send(report::Sound{});
    EXPECT_EQ(sounds, 0);
    EXPECT_FALSE(reports.ask(ask::AreFriends{pip, miso}));
}

TEST(StageReports, AHearingMayOutliveTheReports) {
    // Declared outside the block so that it is still there when the reports have been destroyed.
    Hearing hearing;
    {
        StageReports reports;
        hearing = reports.on<report::Sound>([](const report::Sound&) {});
    }
    hearing = Hearing{}; // letting go after the reports are gone does nothing
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
