// Writes a household into an empty data folder before Kobble starts, so that a desktop measurement
// runs on a known household instead of the one onboarding would make:
//   kobble_make_household DATA_FOLDER PETS walking|resting|aged [cards]
// walking: lively pets, full of energy; resting: calm pets with none left, so they mostly nap;
// aged: two years of life lived through the brain's own operations, with a weekly episode.
// cards: the helpers bring every alert as a card, at any hour (no quiet hours), so that a
// measurement can wait for one.
// Prints the pets' names, each on a line of its own after "pet ".
#include "app/settings/AppSettings.hpp"
#include "brain/mind/readings/Readings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Translations.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "episodes/generator/EpisodeGenerator.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kobble {
namespace {

constexpr double day = 86400;
constexpr int agedDays = 730;

int fail(const std::string& text) {
    std::fprintf(stderr, "kobble_make_household: %s\n", text.c_str());
    return EXIT_FAILURE;
}

// Two years of days: a few steps of time each, every pet petted, an episode for each week away.
persistence::Result<void> liveTwoYears(episodes::HouseholdEngine& engine, brain::ManualClock& clock,
                                       persistence::AppDatabase& db) {
    brain::Brain& brain = engine.brain;
    for (int d = 1; d <= agedDays; ++d) {
        for (int step = 0; step < 3; ++step) {
            clock.advance(day / 3);
            engine.tick();
            engine.socialTick();
        }
        for (const brain::Pet& pet : brain.household.outZida()) brain.pet(pet.id, false);
        if (d % 7 != 0) continue;
        const core::Date now = clock.now();
        if (auto episode = episodes::EpisodeGenerator::generate(brain, now.adding(-9 * 3600), now, std::nullopt,
                                                                std::nullopt)) {
            if (auto saved = db.episodes().save(*episode, episode->shortTitle(brain.household.names()));
                !saved)
                return saved;
        }
    }
    return {};
}

int make(const std::filesystem::path& dataFolder, std::size_t pets, std::string_view kind, bool cards) {
    const bool walking = kind == "walking", resting = kind == "resting", aged = kind == "aged";
    if (!walking && !resting && !aged) return fail("the kind is walking, resting or aged");
    auto content = content::ContentBundle::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content",
                                                content::Translations::english(), nullptr);
    if (!content) return fail(content.error().description());
    const auto bundle = std::make_shared<const content::ContentBundle>(*std::move(content));

    std::filesystem::create_directories(dataFolder / "Kobble");
    auto db = persistence::AppDatabase::open(dataFolder / "Kobble" / persistence::AppDatabase::fileName);
    if (!db) return fail(db.error().describe());

    const core::Date now = core::Date::now();
    const auto clock = std::make_shared<brain::ManualClock>(aged ? now.adding(-agedDays * day) : now,
                                                            core::Calendar::current());
    std::vector<std::string> templates;
    std::map<std::string, std::string> names;
    for (const auto& pet : bundle->zida.zida) {
        if (templates.size() == pets) break;
        templates.push_back(pet.id);
        names[pet.id] = pet.name;
    }
    auto engine = episodes::HouseholdEngine::newHousehold(core::Uuid::random(), bundle, clock, templates, names);
    if (aged) {
        if (auto lived = liveTwoYears(engine, *clock, **db); !lived) return fail(lived.error().describe());
    }
    // Today's stray, if today has one, has already been and gone: the measured pets are the
    // household's alone.
    if (auto& stray = engine.brain.household.stray) stray->gone = true;
    for (brain::Pet& pet : engine.brain.household.zida) {
        if (walking) pet.energy = 100;
        if (resting) pet.energy = 0;
        if (pet.status.is<brain::PetStatus::Home>()) pet.status = brain::PetStatus::Out{};
    }
    if (auto saved = (*db)->household().save(engine.brain.household, brain::readings::rep(engine.brain.household)); !saved)
        return fail(saved.error().describe());

    app::AppSettings settings;
    settings.onboardingDone = true;
    settings.onboardedAt = engine.brain.household.created;
    // The first day's introductions (the panel opened for the newcomers, the helper's and the
    // clipboard's cards, the first drama and story) have been made: like the stray, they would
    // play within a measurement's window and be measured as the pets' cost.
    settings.welcomeShown = settings.helperIntroShown = settings.holdIntroShown = true;
    settings.firstSurpriseDone = settings.firstEpisodeShown = true;
    // So has the tip of the command line, which would otherwise come as a card within the first
    // minute or two.
    settings.siriTipShown = true;
    settings.lastTipAt = now;
    settings.activity = walking ? brain::ActivityLevel::lively
                                : (resting ? brain::ActivityLevel::calm : brain::ActivityLevel::normal);
    if (auto stored = (*db)->values().setCodable(std::optional<app::AppSettings>(settings), "settings");
        !stored)
        return fail(stored.error().describe());
    if (cards) {
        helpers::HelperPreferences preferences;
        preferences.quietHours = false;
        preferences.mixedDelivery = false;
        if (auto stored = (*db)->values().set(*preferences.encode(), helpers::HelperPreferences::storeKey);
            !stored)
            return fail(stored.error().describe());
    }
    std::printf("%zu pets, day %d, %zu memories\n", engine.brain.household.zida.size(), engine.brain.household.day,
                engine.brain.household.memories.size());
    // One line a pet, for the verbs that name them ("kobble nap NAME").
    for (const brain::Pet& pet : engine.brain.household.zida) std::printf("pet %s\n", pet.name.c_str());
    return EXIT_SUCCESS;
}

} // namespace
} // namespace kobble

int main(int argc, char** argv) {
    std::size_t pets = 0;
    const std::string_view count = argc >= 4 ? argv[2] : "";
    const bool cards = argc == 5 && std::string_view(argv[4]) == "cards";
    if ((argc != 4 && !cards) || std::from_chars(count.begin(), count.end(), pets).ec != std::errc() || pets == 0 ||
        pets > kobble::episodes::HouseholdEngine::maxStartingPets) {
        std::fprintf(stderr, "usage: kobble_make_household DATA_FOLDER PETS(1-10) walking|resting|aged [cards]\n");
        return EXIT_FAILURE;
    }
    return kobble::make(argv[1], pets, argv[3], cards);
}
