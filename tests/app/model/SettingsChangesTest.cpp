#include "app/fixtures/LogCapture.hpp"
#include "app/fixtures/ModelFakes.hpp"
#include "app/fixtures/ModelFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;
using Calls = std::vector<std::string>;

struct NotingServices {
    struct Life : HouseholdLife {
        int desksStopped = 0;
        void stopDesk(bool early) override { desksStopped += early ? 1 : 0; }
    };
    struct Talk : Dialogue {
        std::vector<bool> asked;
        void setAIEnabled(bool on) override { asked.push_back(on); }
        bool aiAvailable() const override { return !asked.empty() && asked.back(); }
    };
    struct ReadingHelpers : Helpers {
        signals::SignalKinds neededSources() const override { return {signals::SignalKind::calendar}; }
    };
    std::shared_ptr<Life> life = std::make_shared<Life>();
    std::shared_ptr<Talk> dialogue = std::make_shared<Talk>();
    std::shared_ptr<test::NeededHub> hub = std::make_shared<test::NeededHub>();

    Services services() const {
        return Services{.hub = hub, .helpers = std::make_shared<ReadingHelpers>(), .life = life, .dialogue = dialogue};
    }
};

// What the stage and the sound player were told by one change.
Calls applied(ModelFixture& f, const std::function<void(AppSettings&)>& change) {
    AppSettings next = f.model->settings();
    change(next);
    f.stage->settings.clear();
    f.model->setSettings(next);
    return f.stage->settings;
}

TEST(AppModelSettings, TheStageAndSoundsStartAsStored) {
    ModelFixture f;
    AppSettings stored;
    stored.petSize = stage::PetSize::large;
    stored.soundsOn = false;
    stored.homeDisplay = "*";
    ASSERT_TRUE(f.db->values().setCodable(std::optional<AppSettings>(stored), "settings"));
    f.make();
    const Calls& calls = f.stage->settings;
    EXPECT_NE(std::ranges::find(calls, "stage"), calls.end());
    EXPECT_NE(std::ranges::find(calls, "soundsOn=off"), calls.end());
    EXPECT_EQ(f.stage->given.petSize, stage::PetSize::large);
    EXPECT_EQ(f.stage->given.homeDisplay, "*");
}

TEST(AppModelSettings, EachChangeReachesExactlyThePartsThatDependOnIt) {
    struct Case {
        const char* name;
        std::function<void(AppSettings&)> change;
        Calls expected;
    };
    const Calls always{"volume=0.35"};
    auto plus = [&](Calls first) {
        first.insert(first.end(), always.begin(), always.end());
        return first;
    };
    auto then = [&](Calls last) {
        last.insert(last.begin(), always.begin(), always.end());
        return last;
    };
    const std::vector<Case> cases{
        {"nothing", [](AppSettings&) {}, always},
        {"size", [](AppSettings& s) { s.petSize = stage::PetSize::small; }, plus({"stage"})},
        {"building off", [](AppSettings& s) { s.buildRate = brain::BuildRate::off; },
         plus({"stage", "clearAllProjects"})},
        {"building often", [](AppSettings& s) { s.buildRate = brain::BuildRate::often; }, plus({"stage"})},
        {"sounds off", [](AppSettings& s) { s.soundsOn = false; }, plus({"soundsOn=off", "stopSounds"})},
        {"moments on", [](AppSettings& s) { s.offerMoments = true; }, plus({"stage"})},
        {"scarf", [](AppSettings& s) { s.comfortScarf = false; }, plus({"refreshStageZida"})},
        {"notch", [](AppSettings& s) { s.useNotch = false; }, plus({"stage"})},
        {"hints", [](AppSettings& s) { s.showHints = false; }, plus({"stage"})},
        {"limit", [](AppSettings& s) { s.onScreenAtOnce = 2; }, then({"applyOnScreenLimit"})},
        {"louder", [](AppSettings& s) { s.volume = 0.9; }, Calls{"volume=0.90"}},
        {"calls", [](AppSettings& s) { s.hideDuringCalls = false; },
         then({"hidden.fullScreen=off", "hidden.call=off"})},
        {"a field nothing reads", [](AppSettings& s) { s.recapKeepDays = 7; }, always},
    };
    for (const auto& c : cases) {
        ModelFixture f;
        f.make();
        EXPECT_EQ(applied(f, c.change), c.expected) << c.name;
    }
}

TEST(AppModelSettings, MomentsOffReachTheStageAndSoundsOnPlayNothing) {
    ModelFixture f;
    AppSettings stored;
    stored.offerMoments = true;
    stored.soundsOn = false;
    ASSERT_TRUE(f.db->values().setCodable(std::optional<AppSettings>(stored), "settings"));
    f.make();
    EXPECT_EQ(applied(f, [](AppSettings& s) { s.offerMoments = false; }),
              (Calls{"stage", "volume=0.35"}));
    EXPECT_EQ(applied(f, [](AppSettings& s) { s.soundsOn = true; }),
              (Calls{"soundsOn=on", "volume=0.35"}));
}

TEST(AppModelSettings, WatchersAreToldOfEveryChangeUntilTheyAreGone) {
    ModelFixture f;
    f.make();
    int first = 0;
    int second = 0;
    auto one = std::make_shared<const std::function<void()>>([&] { ++first; });
    auto two = std::make_shared<const std::function<void()>>([&] {
        ++second;
        EXPECT_FALSE(f.model->settings().showHints) << "told after the change is in";
    });
    f.model->watchSettings(one);
    f.model->watchSettings(two);
    AppSettings changed = f.model->settings();
    changed.showHints = false;
    f.model->setSettings(changed);
    f.model->setSettings(changed);
    EXPECT_EQ(first, 2) << "an unchanged record is a change too";
    EXPECT_EQ(second, 2);
    two.reset();
    f.model->setSettings(changed);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 2);
}

TEST(AppModelSettings, AnUnchangedRecordIsStoredAgain) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    ASSERT_TRUE(f.db->eraseEverything());
    model.setSettings(model.settings());
    const auto text = f.db->values().get("settings");
    ASSERT_TRUE(text && *text);
    EXPECT_EQ(AppSettings::readStored(**text), model.settings());
}

TEST(AppModelSettings, InStorageRecoveryAChangeStaysInMemoryAndIsNotApplied) {
    ModelFixture f;
    test::LogCapture log;
    auto options = f.options();
    options.databaseFactory = [] {
        return persistence::Result<AppModel::Database>(
            std::unexpected(persistence::StoreError(std::make_error_code(std::errc::io_error))));
    };
    f.model = std::make_unique<AppModel>(std::move(options));
    auto& model = *f.model;
    ASSERT_TRUE(model.storageRecoveryRequired());
    EXPECT_EQ(applied(f, [](AppSettings& s) { s.petSize = stage::PetSize::small; }), Calls{});
    EXPECT_EQ(model.settings().petSize, stage::PetSize::small);
}

TEST(AppModelSettings, ChangesReachTheServicesThatAreNotOnTheStage) {
    ModelFixture f;
    NotingServices services;
    f.model = std::make_unique<AppModel>(f.options(services.services()));
    auto& model = *f.model;

    applied(f, [](AppSettings& s) { s.petWorksAlongside = true; });
    EXPECT_EQ(services.life->desksStopped, 0);
    applied(f, [](AppSettings& s) { s.petWorksAlongside = false; });
    EXPECT_EQ(services.life->desksStopped, 1);

    applied(f, [](AppSettings& s) { s.hotkeysOff.insert("laser"); });
    EXPECT_EQ(f.desktop->hotkeyBindings, 1);

    applied(f, [](AppSettings& s) { s.zidaCanTalk = false; });
    applied(f, [](AppSettings& s) { s.zidaCanTalk = true; });
    EXPECT_EQ(services.dialogue->asked, (std::vector{false, true}));
    EXPECT_TRUE(model.aiAvailable());
}

TEST(AppModelSettings, TheSourcesFollowTheHelpersAndTheDownloadSettings) {
    ModelFixture f;
    NotingServices services;
    f.make(services.services());
    applied(f, [](AppSettings& s) { s.fetchDownloads = false; }); // sitUp still wants downloads
    applied(f, [](AppSettings& s) { s.sitUp = false; });
    ASSERT_EQ(services.hub->needed.size(), 2u);
    const std::set<std::string> base{"idle", "fullScreen", "windowCount", "frontApp", "call", "power", "thermal",
                                     "calendar"};
    auto withDownloads = base;
    withDownloads.insert("downloads");
    EXPECT_EQ(services.hub->needed[0], withDownloads);
    EXPECT_EQ(services.hub->needed[1], base);
    applied(f, [](AppSettings& s) { s.screenshotsFolder = "Screenshots"; });
    ASSERT_EQ(services.hub->needed.size(), 3u);
    auto withScreenshots = base;
    withScreenshots.insert("screenshots");
    EXPECT_EQ(services.hub->needed[2], withScreenshots) << "a chosen screenshots folder is watched";

    ModelFixture headless;
    NotingServices quiet;
    auto options = headless.options(quiet.services());
    options.headless = true;
    headless.model = std::make_unique<AppModel>(std::move(options));
    applied(headless, [](AppSettings& s) { s.sitUp = false; });
    EXPECT_TRUE(quiet.hub->needed.empty());
}

TEST(AppModelSettings, TheStageHidesForCallsAndFullScreenOnlyWhenAsked) {
    ModelFixture f;
    auto& model = f.make();
    f.hub->now = SignalSnapshot{.fullScreen = true, .call = true};
    f.stage->settings.clear();
    model.applyHiding();
    EXPECT_EQ(f.stage->settings, (Calls{"hidden.fullScreen=on", "hidden.call=on"}));
    EXPECT_EQ(applied(f, [](AppSettings& s) { s.hideInFullScreen = false; }),
              (Calls{"volume=0.35", "hidden.fullScreen=off", "hidden.call=on"}));
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
