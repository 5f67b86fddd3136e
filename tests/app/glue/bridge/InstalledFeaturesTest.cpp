/*
 * Runs features that hang on the bridge against a BridgeFixture and reads the result from what its
 * shell, studio, laser and hooks recorded, or from the feature itself. Input comes in four ways:
 * brain events through bridge->handle, stage reports through f.send, hot keys through
 * features.hotkeyPressed, and direct changes to the household or settings. Household changes made
 * through model->perform are followed by f.settle() before anything is read. Each test builds its
 * own fixture, so counters such as shell->icons are compared within one test.
 */
#include "app/fixtures/BridgeFixture.hpp"
#include "stage/hooks/ShowEngine.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/LanMode.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

namespace ev = episodes::event;

episodes::EngineEvent brainEvent(brain::BrainEvent event) { return episodes::EngineEvent{ev::Brain{std::move(event)}}; }

// The last pet of the household goes home, as a pet that may drop in.
core::Uuid sendLastHome(BridgeFixture& f) {
    // back() needs at least one pet, so the fixture must be built with one or more; with three it
    // is index 2. The returned list is empty because the status is changed directly and no event
    // goes with it.
    f.model->perform([](episodes::HouseholdEngine& engine) {
        engine.brain.household.zida.back().status = brain::petstatus::Home{};
        return episodes::EngineEvents{};
    });
    f.settle();
    return f.household().zida.back().id;
}

// A stage part kept beside its app part fills its hook in the registry the model reads.
TEST(InstalledFeatures, AKeptStagePartFillsItsHookForTheModel) {
    struct Showing final : stage::ShowEngine {
        std::optional<std::string> nowShowing() const override { return "Bake-off"; }
    };
    BridgeFixture f(1);
    // The hook can be called before any part is kept: shows() still returns an object, and it
    // answers nullopt.
    EXPECT_EQ(f.model->services().stageHooks->shows().nowShowing(), std::nullopt);
    auto& kept = f.bridge->features().keep(std::make_unique<Showing>());
    // Addresses are compared, not answers, to show that the registry holds the kept object itself.
    // The cast puts both pointers at the ShowEngine base.
    EXPECT_EQ(&f.model->services().stageHooks->shows(), static_cast<stage::ShowEngine*>(&kept));
    EXPECT_EQ(f.model->services().stageHooks->shows().nowShowing(), "Bake-off");
}

TEST(InstalledFeatures, CaseEventsReachTheDeskAsTheModelsCases) {
    BridgeFixture f(2);
    ASSERT_EQ(f.model->services().cases, f.bridge->features().cases);

    // These fields shape the first announcement: the reporter and accused give the two names, the
    // user as decider gives "from you", and 4 gives the minutes.
    brain::PetCase petCase;
    petCase.kind = brain::CaseKind::heist;
    petCase.reporter = f.id(0);
    petCase.accused = f.id(1);
    petCase.status = brain::CaseStatus::timeOut;
    petCase.decidedBy = brain::CaseDecider::user;
    petCase.minutes = 4;
    const auto& zida = f.household().zida;
    brain::TimeOut timeOut;
    timeOut.pet = f.id(1);
    timeOut.kind = brain::SentenceKind::service;
    // Taken before the events, so that redraws during set-up do not count.
    const int icons = f.shell->icons;
    // All three events go in one call, and the announcements are expected in the same order. Chaos
    // goes from 2 to 3, a rise that is announced.
    f.bridge->handle({brainEvent(brain::event::CaseDecided{petCase}),
                      brainEvent(brain::event::TimeOutEnded{timeOut, brain::TimeOutEnd::served, std::nullopt}),
                      brainEvent(brain::event::ChaosChanged{3, 2})});
    EXPECT_EQ(f.shell->announced,
              (std::vector<std::string>{zida[0].name + " says " + zida[1].name +
                                            " took the snacks. A time-out of 4 minutes from you.",
                                        zida[1].name + " is done tidying.",
                                        "Chaos is rising: 3 of 5 paws."}));
    EXPECT_EQ(f.shell->icons, icons + 1) << "the chaos paws are redrawn";
}

TEST(InstalledFeatures, TheStayCardsButtonsAnswerTheDropIn) {
    // The listed keys are the lines the pets have. Each is said as its key with "!" added, which
    // gives "stay.no!" and "stay.yes!" below.
    BridgeFixture f(3, {"stay.yes", "stay.no"});
    const core::Uuid pet = sendLastHome(f);
    auto& dropIns = f.bridge->cast().dropIns;
    f.bridge->dropIns().startDropIn(*f.household().pet(pet), false);
    const auto alert = DropIns::stayAlert(*f.household().pet(pet), f.clock->now());
    // The card lists yes first and no second, and the test relies on that order. Both are
    // references into alert, so it has to stay alive and unchanged; the unreadable variant is
    // therefore a copy.
    const auto& yes = alert.card.actions[0];
    const auto& no = alert.card.actions[1];

    // Another card's button, or a question whose pet cannot be read, answers nothing.
    f.send(stage::report::CardAction{alert, {.id = "snooze", .label = "Snooze"}});
    auto unreadable = alert;
    unreadable.params["pet"] = "not a pet";
    f.send(stage::report::CardAction{unreadable, yes});
    f.settle();
    EXPECT_TRUE(f.hooks.said.empty());
    EXPECT_TRUE(dropIns.contains(pet));

    f.send(stage::report::CardAction{alert, no});
    ASSERT_FALSE(f.hooks.said.empty());
    EXPECT_EQ(f.hooks.said.back(), std::pair(pet, std::string("stay.no!")));
    EXPECT_EQ(dropIns.at(pet).until, f.clock->now().adding(DropIns::noSeconds));

    f.send(stage::report::CardAction{alert, yes});
    f.settle();
    EXPECT_EQ(f.hooks.said.back(), std::pair(pet, std::string("stay.yes!")));
    EXPECT_TRUE(f.household().pet(pet)->status.is<brain::PetStatus::Out>()) << "the brain brought the pet out";
    EXPECT_FALSE(dropIns.contains(pet));
}

TEST(InstalledFeatures, StudioAndLaserHotKeysWorkTheStage) {
    BridgeFixture f(1);
    auto& features = f.bridge->features();
    // False means that these features leave the key to someone else.
    EXPECT_FALSE(features.hotkeyPressed(HotkeyAction::panel));

    EXPECT_TRUE(features.hotkeyPressed(HotkeyAction::studio));
    // While studio mode runs, the fake holds the backdrop from the settings; after the second
    // press it holds nothing.
    EXPECT_EQ(f.studio->running, f.model->settings().backdrop);
    EXPECT_TRUE(features.studio.studioOn());
    EXPECT_TRUE(features.hotkeyPressed(HotkeyAction::studio));
    EXPECT_FALSE(f.studio->running) << "the second press ends studio mode";

    // The laser runs while its keys are held: the default combination's control and option.
    EXPECT_TRUE(features.hotkeyPressed(HotkeyAction::laser));
    EXPECT_EQ(f.laser->holding, (std::set<stage::HeldKey>{stage::HeldKey::control, stage::HeldKey::option}));
    EXPECT_TRUE(features.laser.laserOn());
    // The laser ends on release, unlike studio mode, which each press switches over.
    features.laserReleased();
    EXPECT_FALSE(f.laser->holding);
}

TEST(InstalledFeatures, StartingStudioModeSendsAWaitingCourierAway) {
    // Stands in for a courier at the door: out is the note that waits, and dismissing it counts
    // the call and clears it, so a later nearbyCourier() answers nullopt.
    struct Courier final : LanMode {
        std::optional<NearbyNote> out;
        int dismissed = 0;
        std::optional<NearbyNote> nearbyCourier() const override { return out; }
        void dismissCourier() override {
            ++dismissed;
            out.reset();
        }
    };
    BridgeFixture f(1);
    auto lanMode = std::make_shared<Courier>();
    f.model->setLanMode(lanMode);
    auto& features = f.bridge->features();

    EXPECT_TRUE(features.hotkeyPressed(HotkeyAction::studio));
    EXPECT_EQ(lanMode->dismissed, 0) << "no courier out, none sent away (nor the next one kept waiting)";
    EXPECT_TRUE(features.hotkeyPressed(HotkeyAction::studio));
    // The end of studio mode is passed on by hand, so that the next press starts it afresh with a
    // courier waiting.
    features.studio.stageStudioEnded();

    lanMode->out = NearbyNote{.id = core::Uuid::parse("00000000-0000-4000-8000-000000000001").value()};
    EXPECT_TRUE(features.hotkeyPressed(HotkeyAction::studio));
    EXPECT_TRUE(features.studio.studioOn());
    EXPECT_EQ(lanMode->dismissed, 1);
}

TEST(InstalledFeatures, VisitorsKeepAwayFromTroubleAndGentleDays) {
    BridgeFixture f(3);
    const core::Uuid pet = sendLastHome(f);
    // The day is set to 2 so that there is a yesterday, day 1, for the last check.
    f.model->perform([](episodes::HouseholdEngine& engine) {
        engine.brain.household.day = 2;
        return episodes::EngineEvents{};
    });
    f.settle();
    auto& opps = f.bridge->features().opps;
    ASSERT_TRUE(opps.mayVisit());

    f.bridge->dropIns().startDropIn(*f.household().pet(pet), false);
    EXPECT_TRUE(opps.mayVisit()) << "a drop-in that only hangs out";
    // The drop-ins are cleared between steps so that each answer has one cause. Without the second
    // clear below, the troublesome drop-in would still refuse visits and hide the effect of the
    // gentle day.
    f.bridge->cast().dropIns.clear();
    f.bridge->dropIns().startDropIn(*f.household().pet(pet), true);
    EXPECT_FALSE(opps.mayVisit()) << "a drop-in bringing trouble";
    f.bridge->cast().dropIns.clear();

    // The setting stores a day number that is compared with the household's day: 2 on day 2
    // refuses visits, 1 on day 2 allows them.
    f.setSettings([&](AppSettings& s) { s.gentleDay = f.household().day; });
    EXPECT_FALSE(opps.mayVisit()) << "a gentle day";
    f.setSettings([](AppSettings& s) { s.gentleDay = 1; });
    EXPECT_TRUE(opps.mayVisit()) << "yesterday's gentle day is over";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
