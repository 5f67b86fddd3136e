/*
 * Drives Studio and Laser against fake stages that record what they are asked to do and never
 * answer by themselves. Each desk is also the shell it hands to its controller, so beeps, closed
 * panels and announcements land in the desk's own fields. The tests call the controllers as a user
 * would, then play the stage's part by hand: they run the stored countdown and report the end with
 * stageStudioEnded() or stageLaserEnded(). Until that report arrives, both controllers still count
 * as on, even after the stage was told to stop.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/FakeStageFeatureSurroundings.hpp"
#include "app/glue/studio/Laser.hpp"
#include "app/glue/studio/Studio.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Stands in for the stage's studio. It keeps the countdown callback instead of running it, so a
// test decides when the three seconds are over.
struct StudioStage final : stage::StageExtras {
    bool accepts = true;
    std::optional<scene::Backdrop> running;
    std::function<void()> countdown;
    void startStudio(scene::Backdrop backdrop, const std::string&, bool, std::function<void()> then) override {
        // A refused start changes nothing, so studioBackdrop() stays empty and a caller can tell
        // from it that no studio runs.
        if (!accepts) return;
        running = backdrop;
        // An empty callback leaves the one stored earlier in place.
        if (then) countdown = std::move(then);
    }
    // Clears the backdrop but tells nobody. The test must call stageStudioEnded() itself to
    // complete the ending.
    void endStudio() override { running.reset(); }
    std::optional<scene::Backdrop> studioBackdrop() const override { return running; }
};

// The shell's beeps, closed panels and announcements, as a desk counts them.
struct DeskShell : AppShell {
    int beeps = 0, panels = 0;
    std::vector<std::string> announced;
    void beep() override { ++beeps; }
    void closePanel() override { ++panels; }
    void announce(const std::string& text, int /*priority*/) override { announced.push_back(text); }
};

// Members are built in the order they stand here: the references need doors and around to exist,
// and studio comes last because it is handed the doors, stage, reports and surroundings above it.
struct StudioDesk : DeskShell {
    FakeDoors doors;
    StudioStage stage;
    scene::Backdrop& stored = doors.settings.backdrop;
    bool& unseen = doors.hidden;
    FakeStageFeatureSurroundings around; // the desktop's clearing, the chases and the helpers
    int &cleared = around.cleared, &stirred = around.stirred, &evaluated = around.evaluated;
    // Jobs put off for later, each with its delay in seconds. They run only when a test calls
    // them.
    std::vector<std::pair<double, std::function<void()>>>& later = around.jobs;
    stage::StageReports reports;
    Studio studio{doors.doors(), stage, reports, *this, around};

    StudioDesk() {
        stored = scene::Backdrop::meadow;
        // studioHint() spells this combination out as Ctrl+Alt+S, so a change here changes the
        // text expected below.
        doors.settings.hotkeys[std::string(core::enumId(HotkeyAction::studio))] =
            KeyCombo{.modifiers = KeyCombo::control | KeyCombo::option, .key = "S"};
    }
};

TEST(Studio, StartClearsTheDesktopAnnouncesAndStirsAfterTheCountdown) {
    StudioDesk d;
    // Without a backdrop the stored one is used, here the meadow set in the desk's constructor.
    d.studio.toggleStudio(std::nullopt);
    EXPECT_TRUE(d.studio.studioOn());
    EXPECT_EQ(d.stage.running, scene::Backdrop::meadow);
    EXPECT_EQ(d.cleared, 1);
    EXPECT_EQ(d.announced, std::vector<std::string>{"Studio mode on. Something starts in 3 seconds."});
    ASSERT_TRUE(d.stage.countdown);
    // Stands for the end of the countdown; the pets are stirred by this callback.
    d.stage.countdown();
    EXPECT_EQ(d.stirred, 1);
    EXPECT_EQ(d.studio.studioHint(), "Studio mode is on. Press Ctrl+Alt+S or use the Kobble panel to turn it off.");

    // Another backdrop switches the running studio quietly; the same one again ends it.
    d.studio.toggleStudio(scene::Backdrop::night);
    EXPECT_EQ(d.stage.running, scene::Backdrop::night);
    EXPECT_EQ(d.stored, scene::Backdrop::night);
    EXPECT_EQ(d.announced.size(), 1u);
    d.studio.toggleStudio(scene::Backdrop::night);
    EXPECT_FALSE(d.stage.running);
    EXPECT_TRUE(d.studio.studioOn()) << "off only when the stage reports the end";
    d.studio.stageStudioEnded();
    EXPECT_FALSE(d.studio.studioOn());
    EXPECT_EQ(d.announced.back(), "Studio mode off.");
    ASSERT_EQ(d.later.size(), 1u);
    // The evaluation after the end waits half a second as a job, so it has not run until the next
    // line calls it.
    EXPECT_EQ(d.later[0].first, 0.5);
    d.later[0].second();
    EXPECT_EQ(d.evaluated, 1);

    // The counts stay at two announcements (on, off) and one job, so a repeated report of the end
    // is harmless.
    d.studio.stageStudioEnded();
    EXPECT_EQ(d.announced.size(), 2u) << "an end while off says nothing";
    EXPECT_EQ(d.later.size(), 1u);
}

TEST(Studio, ARefusedStartBeepsButRemembersTheBackdrop) {
    StudioDesk d;
    d.unseen = true; // a call, a full-screen app or the stage hidden
    // The chosen backdrop is stored although the start is refused, so the next start without a
    // backdrop would use sunset.
    d.studio.toggleStudio(scene::Backdrop::sunset);
    EXPECT_EQ(d.stored, scene::Backdrop::sunset);
    EXPECT_EQ(d.beeps, 1);
    EXPECT_FALSE(d.studio.studioOn());
    EXPECT_EQ(d.cleared, 0);

    d.unseen = false;
    // This time the desktop is visible and the refusal comes from the stage itself. Studio must
    // notice that nothing started and neither turn on nor announce it.
    d.stage.accepts = false; // the stage declines for a reason of its own
    d.studio.toggleStudio(std::nullopt);
    EXPECT_FALSE(d.studio.studioOn());
    EXPECT_TRUE(d.announced.empty());
}

struct LaserStage final : stage::StageChases {
    // One entry for each start: the chasing pets, the running time in seconds and the keys that
    // keep the laser alive.
    std::vector<std::tuple<std::set<core::Uuid>, double, std::set<stage::HeldKey>>> starts;
    bool on = false;
    int stops = 0;
    void startLaser(const std::set<core::Uuid>& chasers, double seconds, const std::set<stage::HeldKey>& holding) override {
        starts.emplace_back(chasers, seconds, holding);
        on = true;
    }
    // Only counts; on stays true. When laserOn() turns false after stageLaserEnded(), that cannot
    // come from laserRunning(), which still says true.
    void stopLaser() override { ++stops; }
    bool laserRunning() const override { return on; }
};

// The pets out on the stage, as the test lists them.
struct ListedCast final : CastPresence {
    std::vector<brain::Pet> pets;
    std::vector<brain::Pet> onStageZida() const override { return pets; }
    stage::StagePet stagePet(const brain::Pet& pet) const override {
        return {.id = pet.id, .name = pet.name};
    }
    void callEveryoneIn(double /*seconds*/) override {}
    void endCallIn() override {}
};

struct LaserDesk : DeskShell {
    FakeDoors doors;
    LaserStage stage;
    bool& hidden = doors.hidden;
    ListedCast cast;
    stage::StageReports reports;
    Laser laser{doors.doors(), stage, reports, *this, cast};

    LaserDesk() {
        // The cat chases the mouse; the dog's relation leaves chase at its default, which must not
        // make it a chaser.
        relate(std::vector<content::KindRelation>{{.a = "cat", .b = "mouse", .chase = true}, {.a = "dog", .b = "cat"}});
        doors.settings.hotkeys[std::string(core::enumId(HotkeyAction::laser))] =
            KeyCombo{.modifiers = KeyCombo::control | KeyCombo::option, .key = "L"};
    }
    // The kinds' relations in the content the laser reads.
    void relate(std::optional<std::vector<content::KindRelation>> relations) {
        // Passing nullopt removes the list altogether, which is a different case from an empty
        // list. The lambda moves the list out, so it suits a single run.
        doors.f.editContent([&](content::ContentBundle& content) { content.species.relations = std::move(relations); });
    }

    core::Uuid add(core::Kind kind) {
        brain::Pet pet;
        pet.id = core::Uuid::random();
        pet.kind = kind;
        cast.pets.push_back(pet);
        return pet.id;
    }
};

TEST(Laser, OnlyKindsThatChaseRunAfterTheDot) {
    LaserDesk d;
    const auto cat = d.add(core::Kind::cat);
    d.add(core::Kind::dog); // its relation does not chase
    // The cat counts although no mouse is on the stage: its kind's relation decides, not whether
    // prey is present.
    EXPECT_EQ(d.laser.laserChasers(), std::set<core::Uuid>{cat});
    d.relate(std::nullopt);
    EXPECT_TRUE(d.laser.laserChasers().empty());
}

TEST(Laser, ToggleRunsTwentySecondsAndAHiddenStageBeeps) {
    LaserDesk d;
    d.hidden = true;
    d.laser.toggleLaser();
    EXPECT_EQ(d.beeps, 1);
    EXPECT_TRUE(d.stage.starts.empty());

    d.hidden = false;
    d.laser.toggleLaser();
    ASSERT_EQ(d.stage.starts.size(), 1u);
    // A toggled laser runs for 20 seconds and holds no keys; one held by hot key asks for 60 and
    // names its keys.
    EXPECT_EQ(std::get<1>(d.stage.starts[0]), 20);
    EXPECT_TRUE(std::get<2>(d.stage.starts[0]).empty());
    EXPECT_EQ(d.panels, 1);
    EXPECT_EQ(d.announced.size(), 1u);
    // While the laser is on, a toggle asks the stage to stop instead of starting a second run.
    d.laser.toggleLaser();
    EXPECT_EQ(d.stage.stops, 1);
    EXPECT_TRUE(d.laser.laserOn()) << "off when the stage reports the end";
    d.laser.stageLaserEnded();
    EXPECT_FALSE(d.laser.laserOn());
}

TEST(Laser, TheHotKeyHoldsItsModifiersSilently) {
    LaserDesk d;
    d.hidden = true;
    d.laser.laserHeld(true);
    EXPECT_EQ(d.beeps, 0) << "a held hot key never beeps";
    d.hidden = false;
    d.laser.laserHeld(true);
    // Exactly one start shows that the earlier hold, on a hidden stage, started nothing.
    ASSERT_EQ(d.stage.starts.size(), 1u);
    EXPECT_EQ(std::get<1>(d.stage.starts[0]), 60);
    // The keys come from the hot key set in LaserDesk, control and option; the letter L is not
    // among them.
    EXPECT_EQ(std::get<2>(d.stage.starts[0]), (std::set<stage::HeldKey>{stage::HeldKey::control, stage::HeldKey::option}));
    EXPECT_EQ(d.panels, 0);
    EXPECT_TRUE(d.announced.empty());
    // Letting go of the hot key stops the laser before its 60 seconds are up.
    d.laser.laserHeld(false);
    EXPECT_EQ(d.stage.stops, 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
