#include "app/model/FirstRun.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageControls.hpp"

#include <memory>
#include <optional>
#include <utility>

namespace kobble::app {

namespace {

constexpr double welcomeAfter = 8; // seconds after the arrival
constexpr double helperCardAfter = 25;
constexpr double holdCardAfter = 70;
constexpr double firstDramaAfter = 100;
constexpr double firstStoryAfter = 300;
constexpr double cardLife = 600;
constexpr double storyHoursAway = 2.0;

helpers::CardContent introCard(std::string_view title, std::string_view body,
                               std::vector<std::pair<std::string, std::string>> buttons) {
    helpers::CardContent card{.title = content::L(title), .body = content::L(body)};
    for (auto& [id, label] : buttons)
        card.actions.push_back({.id = std::move(id), .label = content::L(label)});
    return card;
}

} // namespace

void FirstRun::playArrival() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    AppSettings next = model_.settings();
    next.onboardedAt = model_.clock()->now();
    model_.setSettings(std::move(next));
    if (!model_.engine()) return;
    const auto out = model_.engine()->brain.household.outZida();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const brain::Pet pet = out[i];
        // By the name the user gave it, whatever its kind's lines were written for.
        model_.later(introFirst + static_cast<double>(i) * introEvery, [this, pet] {
            model_.services().stage->speak(pet.id,
                                           brain::LineRequest{"intro." + pet.templateID.value_or(""),
                                                              {{"name", "pet:" + pet.id.text()}}},
                                           0, std::nullopt, SoundReason::ambient);
        });
    }
}

void FirstRun::tick() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const AppSettings& s = model_.settings();
    if (!s.onboardedAt || !model_.engine()) return;
    if (s.welcomeShown && s.helperIntroShown && s.holdIntroShown && s.firstSurpriseDone &&
        s.firstEpisodeShown)
        return;
    const core::Date now = model_.clock()->now();
    const double since = now.since(*s.onboardedAt);
    const Services& services = model_.services();
    const SignalSnapshot snapshot = services.hub->snapshot();
    const auto quietUntil = services.stage->quietUntil();
    if (snapshot.idleSeconds >= AppModel::availableBelow || services.stageHooks->controls().isHidden() ||
        model_.presence().screenLocked() || model_.blocked(snapshot) || (quietUntil && *quietUntil > now) ||
        services.helpersGlue->showingCard())
        return;
    const std::size_t out = model_.engine()->brain.household.outZida().size();

    // Each step is marked done before it acts, so it never comes twice; an intro card's once it
    // has been seen, so that one waiting behind the welcome panel, or closed unseen, comes again.
    const auto mark = [this](bool AppSettings::*flag) {
        AppSettings next = model_.settings();
        next.*flag = true;
        model_.setSettings(std::move(next));
    };
    const auto card = [this, mark, now](bool AppSettings::*flag, std::string dedupeKey,
                                        helpers::CardContent content) {
        auto alert = helpers::HelperAlert::make("intro", std::move(dedupeKey), helpers::Urgency::low,
                                                std::move(content), now, now.adding(cardLife));
        alert.delivery = helpers::DeliveryStyle::walkIn;
        model_.services().helpersGlue->deliverStraight(alert, [mark, flag, alive = std::weak_ptr(alive_)] {
            if (!alive.expired()) mark(flag);
        });
    };

    if (!s.welcomeShown && since > welcomeAfter && out >= 1) {
        mark(&AppSettings::welcomeShown);
        services.windows->open(windows::Panel{});
    } else if (!s.helperIntroShown && since > helperCardAfter) {
        card(&AppSettings::helperIntroShown, "intro",
             introCard("I help out, too",
                       "I'll walk over for meetings, low battery, downloads and more. Try Ctrl+Alt+R: \"in "
                       "10 minutes stretch\".",
                       {{"tryRemind", content::LK("Try a reminder")},
                        {"showHelpers", content::LK("See all helpers")}}));
    } else if (!s.holdIntroShown && since > holdCardAfter && out >= 1) {
        card(&AppSettings::holdIntroShown, "intro-hold",
             introCard("I'm a clipboard, too",
                       "Copy something and press Ctrl+Alt+C, and I'll hold it over my head. Double-click it "
                       "to open it. I complain, a lot.",
                       {{"holdNote", content::LK("Hold a note")}, {"holdTips", content::LK("More ways")}}));
    } else if (!s.firstSurpriseDone && since > firstDramaAfter && out >= 1) {
        mark(&AppSettings::firstSurpriseDone);
        model_.perform([](episodes::HouseholdEngine& engine) { return engine.firstGrudge(); });
    } else if (!s.firstEpisodeShown && since > firstStoryAfter && out >= 2 &&
               !services.shell->ownWindowFocused()) {
        // It opens in a window of its own: not over one the user is working in.
        mark(&AppSettings::firstEpisodeShown);
        // The first story is the move-in's: kept as any story, and always opened in the recap
        // window under its own heading and title, whatever way the user has the others shown. The
        // user never went away.
        auto first = std::make_shared<std::optional<episodes::Episode>>();
        model_.perform(
            [first](episodes::HouseholdEngine& engine) {
                *first = engine.episodeNow(storyHoursAway);
                return episodes::EngineEvents{};
            },
            [this, first](const episodes::EngineEvents&) {
                if (!*first) return;
                keepEpisode(**first);
                if (!model_.headless())
                    model_.services().windows->open(windows::Recap{**first, content::L("MOVING DAY"),
                                                                   content::L("Your first hours together"),
                                                                   content::L("Settling in")});
            });
    }
}

void FirstRun::keepEpisode(const episodes::Episode& episode) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const auto& db = model_.database();
    if (!db) return;
    const auto& engine = model_.engine();
    const auto names = episode.names(engine ? engine->brain.household.names() : brain::PetNames{});
    if (!db->episodes().save(episode, episode.shortTitle(names)))
        model_.setStorageError(content::L("Couldn't save this episode. Your household has been kept."));
}

} // namespace kobble::app
