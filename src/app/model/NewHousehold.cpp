/*
 * Makes a fresh household engine and swaps it in for the running one, from either the onboarding's
 * answers or the bundle's starting pets. Both ways begin on the owner thread, hand the swap to the
 * model's perform, and finish in its second callback, which marks the onboarding done, saves and
 * starts the live parts. The onboarding's way builds the engine before the swap, because the
 * comfort pet and the homes need the new pets' ids. The default way builds it inside the swap,
 * because it takes over the id of the household it replaces.
 */
#include "app/model/NewHousehold.hpp"

#include "app/model/AppModel.hpp"
#include "app/model/FirstRun.hpp"
#include "app/model/ModelDesktop.hpp"
#include "app/onboarding/OnboardingFlow.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/helpers/FeedPresets.hpp"
#include "core/codec/Json.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/prefs/HelperPreferences.hpp"

#include <map>
#include <memory>
#include <string>
#include <unicode/locid.h>
#include <utility>
#include <vector>

namespace kobble::app {

// The names step stops a name where the new household would cut it.
static_assert(OnboardingFlow::nameLimit == episodes::HouseholdEngine::nameLimit);

namespace {

// The region of the desktop's locale ("DE" of "de_DE"); none when it names none.
std::optional<std::string> localeRegion() {
    const std::string country = icu::Locale::getDefault().getCountry();
    // An empty country becomes none, so the feeds are never asked for a region named "".
    return country.empty() ? std::nullopt : std::optional(country);
}

// The homes chosen per starting pet, as the settings keep them: by the id of each pet made from
// that starting pet.
std::map<std::string, std::string> homeChoices(const std::map<std::string, std::string>& byTemplate,
                                               const std::vector<brain::Pet>& pets) {
    std::map<std::string, std::string> homes;
    for (const brain::Pet& pet : pets) {
        // A pet without a template has no starting pet to look up. Two pets made from one template
        // both get its home: with "a" set to "left", pets X and Y made from "a" give X to "left"
        // and Y to "left".
        if (!pet.templateID) continue;
        if (const auto home = byTemplate.find(*pet.templateID); home != byTemplate.end())
            homes[pet.id.text()] = home->second;
    }
    return homes;
}

} // namespace

void NewHousehold::completeOnboarding(const OnboardingAnswers& answers) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    std::vector<std::string> templates;
    std::map<std::string, std::string> names;
    for (const NamedPick& pick : answers.picks) {
        // Picks of one template stay separate here while the names keep one entry: ("a", "Mia")
        // and ("a", "Bo") give the templates a, a and the single name Mia.
        templates.push_back(pick.templateId);
        names.emplace(pick.templateId, pick.name); // the first pick's name wins
    }
    // Shared, so that the swap's callback can carry the engine to the brain thread without copying
    // it.
    auto fresh = std::make_shared<episodes::HouseholdEngine>(episodes::HouseholdEngine::newHousehold(
        core::Uuid::random(), model_.sharedContent(), model_.clock(), templates, names));
    fresh->brain.household.chaos = answers.chaos;
    if (answers.comfort) {
        const auto& pets = fresh->brain.household.zida;
        // The answer names a starting pet, but the brain wants the id of the pet made from it,
        // which exists only now. With no match neither input is sent, and the drama setting is
        // left alone too.
        const auto comfort = std::ranges::find(pets, answers.comfort, &brain::Pet::templateID);
        if (comfort != pets.end()) {
            // Copied out, so that nothing here refers into the pet list while the engine handles
            // the inputs.
            const core::Uuid id = comfort->id;
            (void)fresh->handle(episodes::EngineInput{
                episodes::input::Brain{brain::BrainInput{brain::input::SetComfortPet{id}}}});
            (void)fresh->handle(episodes::EngineInput{
                episodes::input::Brain{brain::BrainInput{brain::input::SetComfortDrama{answers.petDrama}}}});
        }
    }
    // Starts from the present settings, so homes of other pet ids stay. This must come before
    // perform: the swap moves the engine's contents away, and its pets could no longer be read
    // here.
    AppSettings homes = model_.settings();
    for (auto& [pet, display] : homeChoices(answers.petHomes, fresh->brain.household.zida))
        homes.petHomeDisplays.insert_or_assign(pet, display);
    model_.setSettings(std::move(homes));

    // The new household replaces the old one on the brain thread; the rest follows back here.
    model_.perform(
        [fresh](episodes::HouseholdEngine& engine) {
            // Leaves the shared engine moved from; the callback below works from the answers and
            // the model alone.
            engine = std::move(*fresh);
            return episodes::EngineEvents{};
        },
        [this, answers](const episodes::EngineEvents&) {
            // Nothing below runs in these states: the onboarding is not marked done and the live
            // parts are not started. The pets' homes were already set above.
            if (model_.storageRecoveryRequired() || model_.suppressSaves()) return;
            model_.presence().forgetBrainContext();
            const auto& helpers = model_.services().helpers;
            auto prefs = helpers->preferences();
            prefs.groups = answers.groups;
            helpers->setPreferences(prefs);
            if (answers.comfort && answers.petHelpers) {
                for (const char* helper : {"brk", "water"}) {
                    // Read again before each change, so that every step builds on what the helpers
                    // hold after the last write.
                    prefs = helpers->preferences();
                    prefs.update(helper, [](helpers::HelperSetting& setting) { setting.on = true; });
                    helpers->setPreferences(prefs);
                }
            }
            prefs = helpers->preferences();
            // Sources that are already set are kept; only a news helper without any gets the
            // starter feeds for the region and the chosen groups.
            if (!prefs.setting("news").options.contains("sources")) {
                const auto region = localeRegion();
                const auto feeds = content::FeedPresets::starterSources(
                    region ? std::optional<std::string_view>(*region) : std::nullopt, answers.groups);
                // The option holds text, so the feeds go in as one JSON string.
                const std::string sources = nlohmann::json(feeds).dump();
                prefs.update("news",
                             [&](helpers::HelperSetting& setting) { setting.options["sources"] = sources; });
                helpers->setPreferences(prefs);
            }
            // Read anew, since the earlier copy was moved away and the settings may have changed
            // while the swap ran.
            AppSettings done = model_.settings();
            done.onboardingDone = true;
            model_.setSettings(std::move(done));
            if (desktop_) desktop_->setOpenAtLogin(answers.openAtLogin);
            model_.save(false);
            model_.startLive();
            model_.firstRun().playArrival();
        });
}

void NewHousehold::adoptDefaultHousehold() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    std::vector<std::string> templates;
    std::map<std::string, std::string> names;
    for (const auto& pet : model_.content().zida.zida) {
        // Takes pets in the bundle's order and stops at the engine's limit, so further ones are
        // left out.
        if (templates.size() == episodes::HouseholdEngine::maxStartingPets) break;
        templates.push_back(pet.id);
        names[pet.id] = pet.name;
    }
    model_.perform(
        [content = model_.sharedContent(), clock = model_.clock(), templates,
         names](episodes::HouseholdEngine& engine) {
            // The id is read from the engine that is about to be overwritten; the new household is
            // complete before the assignment replaces the old one. The onboarding's household gets
            // a random id instead.
            engine = episodes::HouseholdEngine::newHousehold(engine.brain.household.id, content, clock,
                                                             templates, names);
            return episodes::EngineEvents{};
        },
        [this](const episodes::EngineEvents&) {
            // A household without pets is neither saved nor started, and the onboarding's mark
            // stays as it was.
            if (model_.engine()->brain.household.zida.empty()) return;
            AppSettings next = model_.settings();
            next.onboardingDone = true;
            model_.setSettings(std::move(next));
            model_.save(false);
            model_.startLive();
        });
}

} // namespace kobble::app
