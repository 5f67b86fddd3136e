/*
 * A household with a made-up helper catalogue shows how helper switches decide what a helper still
 * lacks, what switching it on asks for, how its pet looks and which pet delivers. Needs are
 * recognised by their text and checked against different places: the access reported by the
 * sources, the kept folder path, the helper's options or the school plan. Preferences go through a
 * fake that stores them, and what the model asks of the desktop is recorded. Tests change those
 * fakes directly and then ask the model again, so the order of the steps matters.
 */
#include "app/fixtures/ModelFakes.hpp"
#include "app/helpers/HelperPetLook.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/pets/Pet.hpp"
#include "core/Uuid.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "render/rig/Fur.hpp"
#include "signals/SourceConfig.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace kobble::app::KOBBLE_TEST_UNIT {

using Kind = content::HelperOptionDefinition::Kind;
using signals::PermissionStatus;

// The need is plain text and decides which condition is checked; without one the helper lacks
// nothing.
content::HelperDefinition helper(std::string id, std::optional<std::string> needs, std::string group = "work") {
    return {.id = std::move(id), .group = std::move(group), .name = "A helper", .pet = "", .petSpecies = "cat",
            .needs = std::move(needs)};
}

content::HelperOptionDefinition option(std::string id, Kind kind) {
    return {.id = std::move(id), .label = "Option", .kind = kind};
}

// The preferences kept as the helper centre keeps them, and what the desktop was asked.
struct Household {
    // Preferences are handed out as a copy, so a change takes effect only when the whole set is
    // passed back through setPreferences().
    struct KeptHelpers final : Helpers {
        helpers::HelperPreferences prefs;
        helpers::HelperPreferences preferences() const override { return prefs; }
        void setPreferences(helpers::HelperPreferences p) override { prefs = std::move(p); }
    };
    struct Shell final : AppShell {
        int locationSettings = 0;
        void openLocationSettings() override { ++locationSettings; }
    };
    struct Sources final : test::ScriptedHub {
        std::vector<signals::SourceConfig> told;
        void setNeeded(signals::SignalKinds, const signals::SourceConfig& config) override { told.push_back(config); }
    };
    // The plan is returned by reference, so a class added to schoolPlan later is seen at the next
    // question.
    struct School final : Planner {
        helpers::SchoolPlan schoolPlan;
        const helpers::SchoolPlan& plan() const override { return schoolPlan; }
    };

    test::ModelFixture f;
    std::shared_ptr<KeptHelpers> helpers = std::make_shared<KeptHelpers>();
    std::vector< std::string> optionsOpened; // the helpers whose options window opened
    std::shared_ptr<Shell> shell = std::make_shared<Shell>();
    std::shared_ptr<Sources> sources = std::make_shared<Sources>();
    std::shared_ptr<test::ScriptedChooser> chooser = std::make_shared<test::ScriptedChooser>();
    std::shared_ptr<School> school = std::make_shared<School>();
    // Points into the fixture above, and is set once the constructor has made the model.
    AppModel* model = nullptr;

    explicit Household(std::vector<content::HelperDefinition> catalogue,
                       const std::function<void(content::ContentBundle&)>& edit = {}) {
        // The bundle is copied so that the fixture's own content stays as it was. All edits must
        // come before make(), which builds the model from it.
        auto content = std::make_shared<content::ContentBundle>(*f.content);
        content->helpers.helpers = std::move(catalogue);
        if (edit) edit(*content);
        f.content = content;
        f.store(2);
        model = &f.make({.hub = sources, .helpers = helpers, .shell = shell, .planner = school,
                         .files = chooser});
        // The handler keeps a pointer to this object, so a Household must not be copied or moved
        // once it is built.
        model->services().windows->on<windows::HelperOptions>(
            [this](const windows::HelperOptions& r) { optionsOpened.push_back(r.helper);});
        model->start();
        f.settle();
    }
    // The result is dereferenced unchecked, so ask only for ids that were given in the catalogue.
    const content::HelperDefinition& definition(std::string_view id) const { return *model->helperCatalog().helper(id); }
    std::optional<std::string> missing(std::string_view id) const {
        return model->helperSwitches().missingNeed(definition(id));
    }
    void storeOption(const std::string& helperId, const std::string& id, const std::string& value) {
        // Goes through the model and not straight into the fake, as a change made by the user
        // would.
        model->helperSwitches().updateHelper(helperId, [&](helpers::HelperSetting& s) { s.options[id] = value; });
    }
};

TEST(HelperNeeds, EachNeedIsMissingOnlyWhileItsConditionHolds) {
    // The two helpers share one need but keep their choice under different options: "apps" has an
    // option of kind apps named "watched", and that one is read. A value stored under "apps"
    // therefore leaves it missing, while the same value under "watched" fills it.
    auto games = helper("games", "Games you pick"); // no option of kind apps: "apps" is read
    auto apps = helper("apps", "Apps you pick");
    apps.options = {option("watched", Kind::apps)};
    // "homework" names the same need as "weather" but belongs to the school group, where a class
    // in the plan is enough even while the location is refused.
    Household h({helper("cal", "Calendar"), helper("contacts", "Contacts"), helper("weather", "Rough location"),
                 helper("downloads", "Downloads folder"), helper("export", "Folder you pick"), apps, games,
                 helper("site", "Your URL"), helper("web", "Internet"), helper("plain", std::nullopt),
                 helper("homework", "Rough location", "school")});
    const auto ask = [&h](std::string_view id) { return h.missing(id); };

    struct Row {
        const char* helper;
        std::function<void()> before;
        std::optional<std::string> missing;
    };
    // The rows run in order on one household and their changes stay. The location is undecided,
    // then granted, then denied for "homework", and is still denied when the class is added.
    // Moving a row can change what the later ones expect. An empty "before" leaves things as the
    // last row left them.
    const Row rows[] = {
        {"cal", {}, std::nullopt}, // this desktop guards no calendar
        {"contacts", {}, std::nullopt},
        {"weather", {}, "Needs rough location"},
        {"weather", [&] { h.sources->now.locationAccess = PermissionStatus::granted; }, std::nullopt},
        {"downloads", {}, std::nullopt}, // not asked yet is not refused
        {"downloads", [&] { h.sources->now.downloadsAccess = PermissionStatus::denied; },
         "Needs Downloads folder access"},
        {"export", {}, "Pick a folder"},
        {"export",
         [&] {
             (void)h.f.db->bookmarks().save(std::vector<std::uint8_t>{'/', 'x'}, "export");
         },
         std::nullopt},
        {"apps", [&] { h.storeOption("apps", "apps", R"(["org.gnome.Nautilus"])"); }, "Pick your apps"},
        {"apps", [&] { h.storeOption("apps", "watched", R"(["org.gnome.Nautilus"])"); }, std::nullopt},
        {"games", {}, "Pick your apps"},
        {"games", [&] { h.storeOption("games", "apps", "steam"); }, std::nullopt},
        {"site", {}, "Add your URL"},
        {"site", [&] { h.storeOption("site", "urls", "https://example.org"); }, std::nullopt},
        {"web", {}, std::nullopt},
        {"plain", {}, std::nullopt},
        {"homework", [&] { h.sources->now.locationAccess = PermissionStatus::denied; },
         "Needs rough location"},
        {"homework", [&] { h.school->schoolPlan.classes.push_back({.name = "Maths"}); }, std::nullopt},
    };
    for (const Row& row : rows) {
        if (row.before) row.before();
        EXPECT_EQ(ask(row.helper), row.missing) << row.helper;
    }
}

TEST(HelperSwitches, SwitchingOnAsksOnlyForAMissingPermissionAndAHelperComingSoonStaysAsItIs) {
    auto soon = helper("soon", std::nullopt);
    soon.comingSoon = true;
    Household h({helper("weather", "Rough location"), helper("site", "Your URL"), soon});
    // Written straight into the fake, because the switches would refuse it for a helper that is
    // coming soon. The stored off is what must survive below.
    h.helpers->prefs.helpers["soon"] = {.on = false};

    // The model may already have told the sources while starting, so only growth from here on
    // counts.
    const std::size_t told = h.sources->told.size();
    h.model->helperSwitches().setHelper("weather", false);
    EXPECT_EQ(h.sources->told.size(), told) << "switching off asks for nothing";
    h.model->helperSwitches().setHelper("weather", true);
    EXPECT_EQ(h.helpers->prefs.setting("weather").on, true);
    EXPECT_GT(h.sources->told.size(), told) << "the location source asks the portal once it runs";
    EXPECT_EQ(h.shell->locationSettings, 0);

    h.sources->now.locationAccess = PermissionStatus::denied;
    // The helper is already on; switching it on again still looks at the permission, and a refusal
    // now leads to the desktop's location settings instead.
    h.model->helperSwitches().setHelper("weather", true);
    EXPECT_EQ(h.shell->locationSettings, 1) << "a refusal is mended where the desktop keeps it";

    h.model->helperSwitches().setHelper("site", true);
    EXPECT_TRUE(h.optionsOpened.empty()) << "an address is given in the options, not asked for";
    EXPECT_EQ(h.missing("site"), "Add your URL");
    // Only this explicit request opens the options window. Switching the helper on left it without
    // its address and said nothing.
    h.model->helperSwitches().grantNeed(h.definition("site"));
    EXPECT_EQ(h.optionsOpened, std::vector<std::string>{"site"});

    h.model->helperSwitches().setHelper("soon", true);
    EXPECT_EQ(h.helpers->prefs.setting("soon").on, false);
    // An id that the catalogue does not have cannot be checked for a need, but the choice is still
    // kept.
    h.model->helperSwitches().setHelper("unknown", true);
    EXPECT_EQ(h.helpers->prefs.setting("unknown").on, true) << "stored all the same";
}

TEST(HelperPetLooks, AStartingPetARarePetOrElseTheSpecies) {
    // The catalogue is empty because the definitions are made in the loop and handed over
    // directly; only pets and species come from the content.
    Household h({}, [](content::ContentBundle& c) {
        c.zida.zida = {{.id = "yuzu", .name = "Yuzu", .kind = "capybara", .coat = "cap.gold"}};
        c.species.kinds = {{.id = "capybara", .coats = {{.id = "cap.gold", .fur = "#C8A060"}}}};
        c.species.rare = {{.id = "rare.moon", .kind = "owl", .name = "Moonpie", .fur = "#223344"},
                          {.id = "rare.odd", .kind = "unicorn", .name = "Oddly", .fur = "#ABCDEF"}};
    });
    struct Row {
        std::string pet;
        std::string species;
        HelperPetLook look;
    };
    // Yuzu is a starting pet, so its coat "cap.gold" gives the fur and the species "cat" is
    // ignored. "moonpie" is found by the rare pet's name in lower case, not by its id. Oddly's
    // kind, unicorn, is unknown: it becomes a cat but keeps its own fur. With no pet found, the
    // species decides with its default fur, and "dragon" falls back to cat. The last field stays
    // empty then.
    const Row rows[] = {
        {"yuzu", "cat", {{.kind = core::Kind::capybara, .fur = "#C8A060"}, "yuzu"}},
        {"moonpie", "cat", {{.kind = core::Kind::owl, .fur = "#223344"}, "moonpie"}},
        {"oddly", "dog", {{.kind = core::Kind::cat, .fur = "#ABCDEF"}, "oddly"}},
        {"nobody", "otter", {{.kind = core::Kind::otter, .fur = std::string(render::Fur::defaults(core::Kind::otter))}, {}}},
        {"nobody", "dragon", {{.kind = core::Kind::cat, .fur = std::string(render::Fur::defaults(core::Kind::cat))}, {}}},
    };
    for (const Row& row : rows) {
        auto definition = helper("h", std::nullopt);
        definition.pet = row.pet;
        definition.petSpecies = row.species;
        EXPECT_EQ(h.model->helperSwitches().helperPetLook(definition), row.look) << row.pet << " " << row.species;
    }
}

TEST(HelperExportFolder, AChosenFolderIsNamedInTheOptionsAndWatchedForTheChosenFiles) {
    auto exportHelper = helper("export", "Folder you pick");
    exportHelper.options = {option("folder", Kind::folder), option("types", Kind::one)};
    Household h({exportHelper});
    // The random parent keeps runs apart, while the folder itself has a fixed name that the
    // options can be checked for.
    const auto folder = std::filesystem::temp_directory_path() / ("kobble-export-" + core::Uuid::random().text()) / "Renders";
    std::filesystem::create_directories(folder);

    // The cancelled choice comes first, while no folder is kept yet, so the need must still be
    // missing afterwards.
    h.chooser->answer = std::nullopt;
    h.model->helperSwitches().grantNeed(h.definition("export"));
    ASSERT_EQ(h.chooser->asked.size(), 1u);
    EXPECT_EQ(h.chooser->asked[0].acceptLabel, "Watch this folder");
    EXPECT_EQ(h.missing("export"), "Pick a folder") << "cancelled: nothing changes";

    // Stored before the folder is picked, so that the configuration sent by the pick already
    // carries the file types: mp4 is a video, png is not.
    h.storeOption("export", "types", "Video");
    // As with the screenshots, the slash at the end is dropped: the options get "Renders" and the
    // sources the full path.
    h.chooser->answer = folder.string() + "/";
    h.model->folders().pickExportFolder();
    EXPECT_EQ(h.helpers->prefs.setting("export").options.at("folder"), "Renders");
    EXPECT_EQ(h.missing("export"), std::nullopt);
    ASSERT_FALSE(h.sources->told.empty());
    const signals::SourceConfig& config = h.sources->told.back();
    EXPECT_EQ(config.folderBookmark, folder.string());
    EXPECT_TRUE(config.folderFileTypes.contains("mp4"));
    EXPECT_FALSE(config.folderFileTypes.contains("png"));

    h.storeOption("export", "types", "Any");
    // The sources are told again explicitly, so the check reads a configuration made after the
    // option changed. An empty set of types means no filter.
    h.model->updateSources();
    EXPECT_TRUE(h.sources->told.back().folderFileTypes.empty()) << "any file lands";
    std::filesystem::remove_all(folder.parent_path());
}

TEST(HelperPreviewPet, TheUsersChoiceForTheHelperBringsThePreview) {
    Household h({helper("batt", std::nullopt)});
    const auto& pets = h.model->engine()->brain.household.zida;
    ASSERT_EQ(pets.size(), 2u);
    // The second pet, so that a preview which simply took the first one would fail. The id is
    // copied before the preferences change.
    const auto chosen = pets[1].id;
    // The choice is stored as the text of the id, which the preview has to match back to a pet of
    // the household.
    h.model->helperSwitches().updateHelper("batt", [&](helpers::HelperSetting& s) { s.pet = chosen.text(); });
    const auto preview = h.model->helperSwitches().deliveringPetPreview(h.definition("batt"));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->id, chosen);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
