/*
 * Follows a household from the onboarding answers through the first-run coaching to its first
 * story, then checks adoption into stored households. Time stands still unless a test moves it:
 * the clock is set relative to onboardedAt, and firstRun().tick() then takes at most one coaching
 * step. Work for the brain is only queued by a call, so settle() has to come before the household
 * is read. Fakes for the helpers, cards, windows and shell record what the model asked of them or
 * supply the state it reads.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/helpers/cards/HelpersGlue.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/pets/Kind.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/EngineEvent.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "helpers/prefs/HelperPreferences.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <cmath>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

// Helper preferences kept as the program's helper centre keeps them.
struct KeptHelpers : Helpers {
    helpers::HelperPreferences prefs;
    int stores = 0;
    helpers::HelperPreferences preferences() const override { return prefs; }
    void setPreferences(helpers::HelperPreferences p) override { prefs = std::move(p), ++stores; }
};

// The recaps the model opened, with their headings.
struct OpenedRecaps {
    struct Recap {
        std::optional<std::string> kicker, subtitle, title;
    };
    std::vector<Recap> recaps; std::shared_ptr<WindowDoor> door =std::make_shared<WindowDoor>();

    OpenedRecaps() {
        // The handler writes through this object's address, so it must not be moved or copied away
        // while the door is in use.
        door->on<windows::Recap>([this](const windows::Recap& r) {
        recaps.push_back({r.kicker, r.subtitle, r.title});});
    }
};

// A desktop on which one of the program's windows may have the keyboard.
struct FocusedShell : AppShell {
    bool focused = false;
    bool ownWindowFocused() const override { return focused; }
};

// Nothing is stored before the model starts, which makes it a first run and brings up the
// onboarding.
struct Onboarding {
    ModelFixture f;
    std::shared_ptr<KeptHelpers> helpers = std::make_shared<KeptHelpers>();
    std::shared_ptr<FocusedShell> shell = std::make_shared<FocusedShell>();
    OpenedRecaps opened;
    // Points into f.model without owning it, so it has to be cleared when a test drops the model.
    AppModel* model = nullptr;

    // `beats`: the stories the household can tell, in place of the test content's.
    explicit Onboarding(std::vector<content::BeatTemplate> beats = {}) {
        // The content is changed in a copy, which is put into the fixture before the options are
        // taken, so that the model is built with these three starting pets.
        auto content = std::make_shared<content::ContentBundle>(*f.content);
        content->zida.zida = {{.id = "tabs", .name = "Tabs", .kind = "cat", .traits = {"calm"}},
                              {.id = "rex", .name = "Rex", .kind = "dog"},
                              {.id = "gerald", .name = "Gerald", .kind = "frog"}};
        // With no beats given, the test content keeps both its own beats and its own places.
        if (!beats.empty()) {
            content->beats.beats = std::move(beats);
            content->beats.places = {"under the desk"};
        }
        f.content = content;
        auto options = f.options({.helpers = helpers, .windows = opened.door, .shell = shell});
        f.model = std::make_unique<AppModel>(std::move(options));
        model = f.model.get();
        model->start();
    }
    // Shows the household as the views have it, so a change still on its way through the brain is
    // not in it until settle().
    const brain::Household& household() const { return model->engine()->brain.household; }
};

TEST(OnboardingCompletion, TheAnswersMakeTheHouseholdAndTheRestLandsWhereItBelongs) {
    Onboarding o;
    ASSERT_EQ(o.f.views->onboardingShown, 1) << "a first run shows the onboarding";
    ASSERT_FALSE(o.model->started());
    // The answers name starting pets, while the household and the settings use the ids of the pets
    // made from them. Four picks make three pets: "ghost" is unknown and dropped, and the second
    // "gerald" is a pet of its own that takes the name "Gerry". The comfort pet and the home on D2
    // both end up on the id of pets[1].
    o.model->newHousehold().completeOnboarding(
        {.picks = {{"gerald", "Gerry"}, {"tabs", ""}, {"ghost", "Boo"}, {"gerald", "Other"}},
         .groups = {"work"},
         .openAtLogin = true,
         .chaos = brain::ChaosLevel::unhinged,
         .petHomes = {{"tabs", "D2"}, {"rex", "D1"}},
         .comfort = "tabs",
         .petHelpers = true,
         .petDrama = brain::ComfortDrama::out});
    o.f.settle();
    const auto& pets = o.household().zida;
    ASSERT_EQ(pets.size(), 3u) << "an unknown starting pet is skipped";
    EXPECT_EQ(pets[0].name, "Gerry");
    EXPECT_EQ(pets[1].name, "Tabs") << "an empty name keeps the pet's own";
    EXPECT_EQ(pets[2].name, "Gerry") << "picked twice: the first pick's name wins";
    EXPECT_EQ(o.household().chaos, brain::ChaosLevel::unhinged);
    EXPECT_EQ(o.household().outZida().size(), 3u);
    EXPECT_EQ(o.household().comfortPetID, pets[1].id);
    EXPECT_EQ(o.household().comfortDrama, brain::ComfortDrama::out);

    const AppSettings& s = o.model->settings();
    EXPECT_TRUE(s.onboardingDone);
    EXPECT_EQ(s.petHomeDisplays, (std::map<std::string, std::string>{{pets[1].id.text(), "D2"}}))
        << "a home for a starting pet not picked adds nothing";
    EXPECT_EQ(o.helpers->prefs.groups, (std::set<std::string>{"work"}));
    // Both nudges need a comfort pet as well as petHelpers; with petHelpers alone, "brk" is left
    // without a value.
    EXPECT_TRUE(o.helpers->prefs.setting("brk").on.value_or(false));
    EXPECT_TRUE(o.helpers->prefs.setting("water").on.value_or(false));
    EXPECT_TRUE(o.helpers->prefs.setting("news").options.contains("sources"));
    EXPECT_EQ(o.f.desktop->loginItem, (std::vector<bool>{true}));
    EXPECT_TRUE(o.model->started());
    EXPECT_TRUE(o.f.db->household().load().value()) << "saved at once";

    // The arrival: each out pet introduces itself, 3 s after and 2.4 s apart.
    EXPECT_TRUE(s.onboardedAt);
    // Other jobs may be waiting too, so each expected delay is looked for among all of them. The
    // three pets come at 3, 3 + 2.4 and 3 + 4.8 seconds, compared with a small tolerance because
    // such sums are not exact in floating point.
    std::vector<double> delays;
    for (const auto& [after, job] : o.f.desktop->delayed) delays.push_back(after);
    for (const double at : {3.0, 5.4, 7.8}) {
        EXPECT_TRUE(std::ranges::any_of(delays, [at](double d) { return std::abs(d - at) < 1e-9; })) << at;
    }
    o.f.runDelayed();
    EXPECT_NE(std::ranges::find(o.f.stage->spoken, std::pair(pets[0].id, std::string("intro.gerald"))),
              o.f.stage->spoken.end());
    // Each says the name it was given ("Gerry"), not its kind's.
    const auto intro =
        std::ranges::find(o.f.stage->lines, std::string("intro.gerald"), &brain::LineRequest::key);
    ASSERT_NE(intro, o.f.stage->lines.end());
    // The line carries a reference to the pet by id, not the text of its name.
    EXPECT_EQ(intro->params, (std::map<std::string, std::string>{{"name", "pet:" + pets[0].id.text()}}));
}

TEST(OnboardingCompletion, WithoutAComfortPetTheDramaAndTheNudgesStayAsTheyWere) {
    Onboarding o;
    // petHelpers is on here, so the missing comfort pet is what keeps the nudges from being set.
    // openAtLogin is left out and still reaches the desktop once, as false.
    o.model->newHousehold().completeOnboarding({.picks = {{"rex", ""}}, .comfort = std::nullopt, .petHelpers = true});
    o.f.settle();
    EXPECT_EQ(o.household().comfortPetID, std::nullopt);
    EXPECT_FALSE(o.helpers->prefs.setting("brk").on.has_value());
    EXPECT_EQ(o.f.desktop->loginItem, (std::vector<bool>{false}));
}

// Cards that come on screen only when the test says so, as a card waiting behind the welcome
// panel does; one may also close unseen.
struct WaitingCards : HelpersGlue {
    std::vector<std::string> delivered; // by dedupe key
    // Doubles as the sign that a card is up: showingCard() is true for as long as this is set.
    // Emptying it without a call closes the card unseen; calling it reports the card as seen.
    std::function<void()> seen;
    void deliverStraight(const helpers::HelperAlert& alert, std::function<void()> whenSeen) override {
        delivered.push_back(alert.dedupeKey);
        seen = std::move(whenSeen);
    }
    bool showingCard() const override { return bool(seen); }
};

// A household of two past the welcome, whose cards wait to be seen.
std::shared_ptr<WaitingCards> welcomedWithWaitingCards(Onboarding& o) {
    o.model->newHousehold().completeOnboarding({.picks = {{"tabs", ""}, {"rex", ""}}});
    o.f.settle();
    auto cards = std::make_shared<WaitingCards>();
    o.model->setHelpersGlue(cards);
    // Marks the welcome as shown, since it comes first in the order and would otherwise take the
    // next tick in place of the intro card.
    AppSettings welcomed = o.model->settings();
    welcomed.welcomeShown = true;
    o.model->setSettings(welcomed);
    return cards;
}

// An intro card counts as done once it was seen: while it waits the next step waits with it, and
// one closed unseen comes again.
TEST(OnboardingCompletion, AnIntroCardIsDoneOnlyOnceSeen) {
    Onboarding o;
    const auto cards = welcomedWithWaitingCards(o);
    o.f.clock->set(o.model->settings().onboardedAt->adding(80)); // past both intro cards' times

    o.model->firstRun().tick();
    ASSERT_EQ(cards->delivered, std::vector<std::string>{"intro"});
    EXPECT_FALSE(o.model->settings().helperIntroShown) << "not seen yet";
    o.model->firstRun().tick();
    EXPECT_EQ(cards->delivered.size(), 1u) << "nothing more while it waits";

    // The card is gone but nothing was marked, so the next tick finds the same step still open and
    // delivers "intro" again rather than going on to "intro-hold".
    cards->seen = nullptr; // closed unseen
    o.model->firstRun().tick();
    ASSERT_EQ(cards->delivered, (std::vector<std::string>{"intro", "intro"}));
    EXPECT_FALSE(o.model->settings().helperIntroShown);

    // The exchange empties the slot before the callback runs, so no card counts as showing by then
    // and the next tick is free to deliver.
    std::exchange(cards->seen, nullptr)();
    EXPECT_TRUE(o.model->settings().helperIntroShown);
    EXPECT_FALSE(o.model->settings().holdIntroShown);
    o.model->firstRun().tick();
    EXPECT_EQ(cards->delivered.back(), "intro-hold");
    std::exchange(cards->seen, nullptr)();
    EXPECT_TRUE(o.model->settings().holdIntroShown);
}

// The card outlives the model it came from: seen after the model went, it marks nothing.
TEST(OnboardingCompletion, AnIntroCardSeenOnceTheModelIsGoneMarksNothing) {
    Onboarding o;
    const auto cards = welcomedWithWaitingCards(o);
    // Far enough for the helper intro, which the coaching test below finds due at 26 seconds.
    o.f.clock->set(o.model->settings().onboardedAt->adding(30));
    o.model->firstRun().tick();
    ASSERT_TRUE(cards->seen);

    // The model is destroyed while the card still holds its callback, so the callback has to
    // notice that and must not reach into the model.
    o.model = nullptr;
    o.f.model.reset();
    std::exchange(cards->seen, nullptr)();
    // With the model gone, the settings are read from the database. The welcome flag set earlier
    // is there, which shows that the stored settings are this household's and not mere defaults.
    const auto stored = o.f.db->values().get("settings");
    ASSERT_TRUE(stored && *stored);
    EXPECT_FALSE(AppSettings::readStored(**stored).helperIntroShown);
    EXPECT_TRUE(AppSettings::readStored(**stored).welcomeShown);
}

TEST(OnboardingCompletion, FirstRunCoachingComesOneStepASecondInItsOrder) {
    Onboarding o;
    o.model->newHousehold().completeOnboarding({.picks = {{"tabs", ""}, {"rex", ""}}});
    o.f.settle();
    struct Case {
        double at;
        // The flag that this moment is to turn on, or null when no step is due yet, as at 5
        // seconds.
        bool AppSettings::*flag;
    };
    for (const Case& c : {Case{5, nullptr}, Case{9, &AppSettings::welcomeShown}, Case{26, &AppSettings::helperIntroShown},
                          Case{71, &AppSettings::holdIntroShown}, Case{101, &AppSettings::firstSurpriseDone},
                          Case{301, &AppSettings::firstEpisodeShown}}) {
        o.f.clock->set(o.model->settings().onboardedAt->adding(c.at));
        const AppSettings before = o.model->settings();
        o.model->firstRun().tick();
        o.f.settle();
        const AppSettings& after = o.model->settings();
        // Counts the changes over all five flags, so a step that brought another along would fail,
        // as would one that came too early.
        int changed = 0;
        for (auto flag : {&AppSettings::welcomeShown, &AppSettings::helperIntroShown, &AppSettings::holdIntroShown,
                          &AppSettings::firstSurpriseDone, &AppSettings::firstEpisodeShown}) {
            changed += before.*flag != after.*flag;
        }
        EXPECT_EQ(changed, c.flag ? 1 : 0) << "at " << c.at << " s";
        if (c.flag) {
            EXPECT_TRUE(after.*(c.flag)) << "at " << c.at << " s";
        }
    }
}

TEST(OnboardingCompletion, TheFirstStoryOpensAsTheMoveInsRecapWhateverTheEpisodeStyle) {
    // A beat with a single role, so that a household of two can tell it.
    content::BeatTemplate nap{.id = "nap", .tag = "NAP", .weight = 1, .roleOrder = {"a"}, .text = "{a} napped."};
    Onboarding o({nap});
    o.model->newHousehold().completeOnboarding({.picks = {{"tabs", ""}, {"rex", ""}}});
    o.f.settle();
    AppSettings style = o.model->settings();
    // Asks for stories as cards, to show that the first one opens as a recap window all the same.
    style.episodeStyle = AppSettings::EpisodeStyle::card;
    o.model->setSettings(style);
    o.f.clock->set(o.model->settings().onboardedAt->adding(301));
    // At 301 seconds all five steps are due, but a tick takes one: welcome, helper intro, hold
    // intro, surprise, story. Five rounds are just enough.
    for (int step = 0; step < 5 && !o.model->settings().firstEpisodeShown; ++step) {
        o.model->firstRun().tick();
        o.f.settle();
    }
    ASSERT_TRUE(o.model->settings().firstEpisodeShown);
    ASSERT_EQ(o.opened.recaps.size(), 1u);
    EXPECT_EQ(o.opened.recaps[0].kicker, "MOVING DAY");
    EXPECT_EQ(o.opened.recaps[0].subtitle, "Your first hours together");
    EXPECT_EQ(o.opened.recaps[0].title, "Settling in") << "the user never went away";
    // Looks through every batch the stage was given, since the story could have come with any of
    // them.
    const auto stories = std::ranges::count_if(o.f.stage->handled, [](const episodes::EngineEvents& events) {
        return std::ranges::any_of(events, [](const auto& e) { return e.template as<episodes::event::Episode>() != nullptr; });
    });
    EXPECT_EQ(stories, 0) << "not shown a second time as an ordinary story";
}

// The first story opens its window by itself only while no window of the program has the
// keyboard, and tells only of the household's own time, from its making on.
TEST(OnboardingCompletion, TheFirstStoryWaitsForTheUsersWindowAndStartsAtTheMoveIn) {
    content::BeatTemplate nap{.id = "nap", .tag = "NAP", .weight = 1, .roleOrder = {"a"}, .text = "{a} napped."};
    Onboarding o({nap});
    o.model->newHousehold().completeOnboarding({.picks = {{"tabs", ""}, {"rex", ""}}});
    o.f.settle();
    AppSettings shown = o.model->settings();
    // The four earlier steps are marked as done, so the next tick has the story as its only step
    // and the focused window is what holds it back.
    shown.welcomeShown = shown.helperIntroShown = shown.holdIntroShown = shown.firstSurpriseDone = true;
    o.model->setSettings(shown);
    o.f.clock->set(o.model->settings().onboardedAt->adding(400));
    o.shell->focused = true;
    o.model->firstRun().tick();
    o.f.settle();
    EXPECT_FALSE(o.model->settings().firstEpisodeShown) << "not over the panel the user works in";
    EXPECT_TRUE(o.opened.recaps.empty());
    o.shell->focused = false;
    o.model->firstRun().tick();
    o.f.settle();
    ASSERT_TRUE(o.model->settings().firstEpisodeShown);
    ASSERT_EQ(o.opened.recaps.size(), 1u);
    const auto& episode = o.model->engine()->lastEpisode();
    ASSERT_TRUE(episode);
    // The household is only minutes old, so a story told over a longer absence would reach back to
    // before it was made. Both the start of the span and each beat are held to this moment.
    const core::Date made = o.household().created;
    EXPECT_GE(episode->awayFrom, made);
    for (const auto& beat : episode->beats) EXPECT_GE(beat.at, made) << beat.templateID;
}

TEST(OnboardingCompletion, AnAwayUserHoldsTheCoachingBack) {
    Onboarding o;
    o.model->newHousehold().completeOnboarding({.picks = {{"tabs", ""}}});
    o.f.settle();
    o.f.clock->set(o.model->settings().onboardedAt->adding(30));
    // The welcome is due at 30 seconds, so the idle time is what stops it. The step is put off,
    // not lost: the first tick after the user is back takes it.
    o.f.hub->now.idleSeconds = 400;
    o.model->firstRun().tick();
    EXPECT_FALSE(o.model->settings().welcomeShown);
    o.f.hub->now.idleSeconds = 0;
    o.model->firstRun().tick();
    EXPECT_TRUE(o.model->settings().welcomeShown);
}

// Adoption checks the room on the brain thread too: two quick adoptions into a household of nine
// counted pets make ten, and a pet away visiting still counts.
TEST(Adoption, QuickAdoptionsNeverPassTenCountedPets) {
    struct Case {
        const char* name;
        int pets;
        int adoptions;
        std::size_t counted;
    };
    for (const Case& c : {Case{"nine and two quick ones", 9, 2, 10}, Case{"ten", 10, 1, 10}, Case{"three", 3, 2, 5}}) {
        ModelFixture f;
        auto content = std::make_shared<content::ContentBundle>(*f.content);
        content->zida.zida = {{.id = "rex", .name = "Rex", .kind = "dog"}};
        f.content = content;
        f.store(c.pets);
        auto& model = f.make();
        ASSERT_EQ(model.adoption().adoptableTemplates().size(), 1u);
        const auto pet = model.adoption().adoptableTemplates().front();
        // All adoptions are asked for before anything settles, so the views may still show nine
        // pets at the second one. The count has to be checked again where the pet is added: 9 + 2
        // gives 10, while 3 + 2 gives 5, both from the same template.
        for (int i = 0; i < c.adoptions; ++i) model.adoption().adoptTemplate(pet, std::string("  Spaced  "));
        f.settle();
        const auto& household = model.engine()->brain.household;
        EXPECT_EQ(household.countedZida().size(), c.counted) << c.name;
        // When the household was full no pet was added, and the name is then compared with itself.
        EXPECT_EQ(household.zida.back().name, c.counted > static_cast<std::size_t>(c.pets) ? "  Spaced  "
                                                                                             : household.zida.back().name)
            << c.name << ": a template's name is kept untrimmed";
    }
}

TEST(Adoption, AMadeUpPetIsTrimmedOfBlanksAndCutAndSaysHello) {
    ModelFixture f;
    f.store(2);
    auto& model = f.make();
    // Without the blanks the name has 30 characters, 26 letters and 4 digits; the first 24 are
    // kept, which ends it at "x".
    model.adoption().adopt(core::Kind::dog, "brown", "\t Abcdefghijklmnopqrstuvwxyz1234 ");
    // Nothing is left of this name once the blanks are gone, so the pet takes the display name of
    // its kind.
    model.adoption().adopt(core::Kind::cat, "", "   ");
    f.settle();
    const auto& pets = model.engine()->brain.household.zida;
    ASSERT_EQ(pets.size(), 4u);
    EXPECT_EQ(pets[2].name, "Abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(pets[3].name, brain::displayName(core::Kind::cat));
    // The greeting is the last event of the last batch, so it belongs to the second adoption and
    // follows whatever else that adoption caused.
    const auto& last = f.stage->handled.back();
    ASSERT_FALSE(last.empty());
    const auto* said = last.back().as<episodes::event::Brain>();
    ASSERT_NE(said, nullptr);
    const auto* speak = said->event.as<brain::event::Speak>();
    ASSERT_NE(speak, nullptr);
    EXPECT_EQ(speak->line.key, "welcome.new");
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
