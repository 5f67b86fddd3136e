/*
 * Models are built over stored, empty, damaged or unopenable databases, and what they start from
 * is checked. A working store gives a household, settings and perhaps an owed episode; a store
 * that cannot be opened puts the model into recovery, where changes and saves stay off. Damaged
 * settings or held items alone do not lead there. Some tests alter the options and construct the
 * model directly instead of calling make(), because the database source has to be replaced
 * beforehand.
 */
#include "app/fixtures/LogCapture.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "app/model/HeldItemsRecord.hpp"
#include "app/model/StoredHousehold.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>

#include <future>
#include <memory>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

constexpr double minute = 60;
constexpr double hour = 3600;

struct OwedCase {
    const char* name;
    double now;        // seconds after Monday 00:00 UTC
    double lastActive; // seconds before now
    bool onboardingDone;
    bool owed;
};

TEST(AppModelAssembly, AnEpisodeIsOwedAfterTwoHoursOrHalfAnHourAcrossADayStart) {
    // The fixture starts on Monday at noon, so twelve hours back is midnight.
    const core::Date monday = ModelFixture::start.adding(-12 * hour);
    // The pet day starts at 04:00. At 04:20, 45 minutes back is 03:35: across the start and over
    // half an hour, so owed. At 04:10, 29 minutes back is 03:41: across it too, but too short.
    // Exactly two hours is already enough.
    const OwedCase cases[] = {
        {"two hours and a second", 12 * hour, 2 * hour + 1, true, true},
        {"exactly two hours", 12 * hour, 2 * hour, true, true},
        {"ninety minutes within one pet day", 12 * hour, 90 * minute, true, false},
        {"45 minutes across 04:00", 4 * hour + 20 * minute, 45 * minute, true, true},
        {"29 minutes across 04:00", 4 * hour + 10 * minute, 29 * minute, true, false},
        {"onboarding not done", 12 * hour, 5 * hour, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f(monday.adding(c.now));
        const core::Date last = monday.adding(c.now - c.lastActive);
        f.store(1, last, c.onboardingDone);
        auto& model = f.make();
        EXPECT_FALSE(model.storageRecoveryRequired());
        EXPECT_EQ(model.presence().owedEpisodeFrom(), c.owed ? std::optional(last) : std::nullopt);
        // Before onboarding is done the stored time is not used, and presence counts from now.
        EXPECT_EQ(model.presence().lastActiveAt(), c.onboardingDone ? last : f.clock->now());
    }
}

TEST(AppModelAssembly, AFirstLaunchMakesANewHouseholdInMemoryOnly) {
    ModelFixture f;
    auto& model = f.make();
    EXPECT_FALSE(model.storageRecoveryRequired());
    EXPECT_EQ(model.engine()->brain.household.created, f.clock->now());
    EXPECT_TRUE(model.engine()->brain.household.zida.empty());
    EXPECT_FALSE(model.settings().onboardingDone);
    // The load succeeds and finds nothing: the new household has not been written yet.
    EXPECT_EQ(f.db->household().load().value(), std::nullopt);
}

TEST(AppModelAssembly, AnUnopenableDatabaseMeansStorageRecoveryAndNoChangeRuns) {
    ModelFixture f;
    test::LogCapture log;
    auto options = f.options();
    options.databaseFactory = [] {
        return persistence::Result<AppModel::Database>(std::unexpected(persistence::StoreError(std::make_error_code(std::errc::permission_denied))));
    };
    f.model = std::make_unique<AppModel>(std::move(options));
    auto& model = *f.model;
    EXPECT_TRUE(model.storageRecoveryRequired());
    EXPECT_TRUE(model.suppressSaves());
    EXPECT_EQ(model.storageError(), std::string(AppModel::storageFailureText));

    bool ran = false;
    std::optional<episodes::EngineEvents> result;
    // In recovery the change is never run, but the completion is still called, with no events, so
    // a caller waiting for it is not left hanging.
    model.perform([&](episodes::HouseholdEngine&) { ran = true; return episodes::EngineEvents{}; },
                  [&](episodes::EngineEvents events) { result = std::move(events); });
    f.settle();
    EXPECT_FALSE(ran);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->empty());
    EXPECT_EQ(model.saveRevision(), 0u);

    // Starting shows the recovery view instead, and the model does not count as started.
    model.start();
    EXPECT_EQ(f.views->recoveryShown, 1);
    EXPECT_FALSE(model.started());
}

// The program reads the household on another thread while the desktop is set up; the model then
// starts from that read, and a failure in it is told and asks for recovery as its own read would.
TEST(AppModelAssembly, AHouseholdReadOnAnotherThreadIsTheOneTheModelStartsFrom) {
    const auto refused = [] {
        return persistence::Result<AppModel::Database>(
            std::unexpected(persistence::StoreError(std::make_error_code(std::errc::permission_denied))));
    };
    ModelFixture f;
    f.store(2);
    auto options = f.options();
    // The lambda takes its own copy of the working factory before the options get the refusing
    // one. A future can only be moved, so a shared pointer holds it and keeps the second lambda
    // copyable. Its get() may be called only once.
    auto ahead = std::make_shared<std::future<StoredHousehold>>(
        std::async(std::launch::async, [open = options.databaseFactory] { return StoredHousehold::read(open); }));
    options.storedHousehold = [ahead] { return ahead->get(); };
    // Had the model opened the database itself, this would have sent it into recovery.
    options.databaseFactory = refused; // not opened again
    f.model = std::make_unique<AppModel>(std::move(options));
    EXPECT_FALSE(f.model->storageRecoveryRequired());
    EXPECT_TRUE(f.model->settings().onboardingDone);
    EXPECT_EQ(f.model->engine()->brain.household.zida.size(), 2u);

    ModelFixture g;
    test::LogCapture log;
    auto failing = g.options();
    // The failure now arrives inside the result of the read, and the model must still log it,
    // exactly once.
    failing.storedHousehold = [refused] { return StoredHousehold::read(refused); };
    g.model = std::make_unique<AppModel>(std::move(failing));
    EXPECT_TRUE(g.model->storageRecoveryRequired());
    EXPECT_TRUE(g.model->suppressSaves());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("The household database could not be opened"), std::string::npos);
}

TEST(AppModelAssembly, SettingsOfTheWrongTypeKeepTheHouseholdOutOfRecovery) {
    ModelFixture f;
    f.store(1);
    // Valid JSON with text where soundsOn needs a boolean. That field alone falls back, to true,
    // while onboardingDone is still read from the same record.
    ASSERT_TRUE(
        f.db->values().set(std::string(R"({"onboardingDone": true, "soundsOn": "loud"})"), "settings"));
    test::LogCapture log;
    auto& model = f.make();
    EXPECT_FALSE(model.storageRecoveryRequired());
    EXPECT_TRUE(model.settings().onboardingDone);
    EXPECT_TRUE(model.settings().soundsOn);
    EXPECT_EQ(model.engine()->brain.household.zida.size(), 1u);
}

TEST(AppModelAssembly, UnreadableHeldItemsAreKeptAsideNotLost) {
    // JSON cut off in the middle of an object, so the list cannot be parsed.
    const std::string broken = R"([{"id": "A", "pet": )";
    ModelFixture f;
    f.store(1);
    ASSERT_TRUE(f.db->values().set(broken, HeldItemsRecord::key));
    test::LogCapture log;
    auto& model = f.make();
    EXPECT_FALSE(model.storageRecoveryRequired());
    // The unreadable text is kept under the aside key exactly as it was, so it can still be
    // recovered.
    EXPECT_EQ(f.db->values().get(HeldItemsRecord::asideKey).value(), broken);
    ASSERT_FALSE(log.lines.empty());

    // A readable list stays where it is and nothing is put aside.
    ModelFixture g;
    ASSERT_TRUE(g.db->values().set(std::string("[]"), HeldItemsRecord::key));
    g.make();
    EXPECT_EQ(g.db->values().get(HeldItemsRecord::asideKey).value(), std::nullopt);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
