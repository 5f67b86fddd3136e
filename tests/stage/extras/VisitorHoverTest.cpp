/*
 * Plays a pointer over a visiting pet tick by tick and checks when its hover card opens, is
 * redrawn and goes. The fixture answers the card request itself, so a test can change the revision
 * or withdraw the answer while a card is up, and count how often it was asked. Time moves when a
 * test advances the clock, and a changed pet or answer shows after a further updateVisitorHover
 * call.
 */
#include "ExtrasFixture.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/views/kit/ViewGeometry.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/menus/VisitorHoverView.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/types/OverlayItem.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::ExtrasFixture;

struct Hover : ExtrasFixture {
    // Handed out with the card's content. The content stays the same throughout, so changing this
    // string alone shows that the revision decides a redraw.
    std::string revision = "guest|90";
    bool answers = true;
    int asked = 0;
    // What the action found when it ran: plain "treat" means the card was already down.
    std::vector<std::string> ran;
    // The handler captures this and reads the fields declared above it, so those are initialised
    // before it is registered.
    Hearing answer =
        stage.reports.answer<ask::VisitorCard>([this](const ask::VisitorCard&) -> std::optional<VisitorCard> {
            // Counted before the refusal below, so an unanswered request counts too.
            ++asked;
            if (!answers) return std::nullopt;
            return VisitorCard{
                .petName = "Pip",
                .origin = "From Ana's home",
                .badge = {.role = VisitorInfo::Role::guest,
                          .initial = "A",
                          .colorHex = "#7BC8A4",
                          .inkHex = "#241F2B"},
                .facts = {{"clock", "Leaves 16:05"}},
                .actions = {{"guest.treat", "Give a treat", "fork.knife", scene::PetMenuItem::Tone::normal,
                             [this] { ran.push_back(card() ? "treat with the card up" : "treat"); }}},
                .spoken = "Pip, visiting.",
                .revision = revision};
        });

    // A guest standing at `x` on the floor.
    PetActor& guest(int n, double x) {
        PetActor& pet = place(n, "floor-1", x);
        // This field makes the pet a guest; the household case clears it again.
        pet.pet.visitor = VisitorInfo{
            .role = VisitorInfo::Role::guest, .initial = "A", .colorHex = "#7BC8A4", .inkHex = "#241F2B"};
        return pet;
    }
    QPointF on(const PetActor& pet) const { return pet.sprite->hitRect().center(); }
    const OverlayItem* card() const { return extras.visitorHoverItem(); }
    // The pointer at `p` on every tick from now for `seconds`. Ticks a sixteenth of a second
    // apart keep the clock's sums exact.
    void rest(QPointF p, double seconds) {
        // The pointer arrives at the present moment, before any time passes, so rest(p, 0.5) makes
        // nine updates: one at 0 and eight up to 0.5 s.
        extras.updateVisitorHover(p, clock.now());
        for (double t = tick; t <= seconds + 1e-9; t += tick) {
            clock.advance(tick);
            extras.updateVisitorHover(p, clock.now());
        }
    }
    static constexpr double tick = 1.0 / 16;
    // Needs a card that is up, since card() is dereferenced unchecked, and trusts its hosting to
    // be a ViewHost with this view as root.
    const scene::VisitorHoverView& view() const {
        return static_cast<const scene::VisitorHoverView&>(
            *static_cast<const scene::ViewHost&>(*card()->hosting).root());
    }
};

TEST(VisitorHover, ACardOpensOnlyAfterHalfASecondsRestWithinSixPointsOfWhereThePointerFirstRested) {
    struct Case {
        const char* name;
        std::vector<QPointF> path; // one point per tick, 0.125 s apart, moved from the pet's middle
        bool opens;
    };
    // Five points span 0.5 s and four only 0.375 s. In the third case no step is longer than two
    // points, but the fourth point lies 6 from the first, so distance counts from the first point
    // and not from the last one.
    const Case cases[] = {
        {"still", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, true},
        {"jitter under six points", {{0, 0}, {3, 0}, {-2, 1}, {0, 5.9}, {5, 0}}, true},
        {"jitter adding up to six points", {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {7, 0}}, false},
        {"not yet half a second", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hover f;
        const QPointF middle = f.on(f.guest(1, 500));
        for (std::size_t i = 0; i < c.path.size(); ++i) {
            // No time passes before the first point, so n points cover (n - 1) * 0.125 s.
            if (i > 0) f.clock.advance(0.125);
            f.extras.updateVisitorHover(middle + c.path[i], f.clock.now());
        }
        EXPECT_EQ(f.card() != nullptr, c.opens);
        if (c.opens) {
            EXPECT_EQ(f.extras.visitorHoverPet(), f.stage.actor(test::samplePet(1).id)->pet.id);
        }
    }
}

TEST(VisitorHover, NobodyButAShownVisitorWithAnAnswerGetsACard) {
    struct Case {
        const char* name;
        std::function<void(Hover&, PetActor&)> setUp;
    };
    // Each case spoils one condition, on the pet or on the fixture, after the guest is placed and
    // before the pointer arrives.
    const Case cases[] = {
        {"a household pet", [](Hover&, PetActor& pet) { pet.pet.visitor.reset(); }},
        {"a faded visitor", [](Hover&, PetActor& pet) { pet.sprite->setAlpha(0.5); }},
        {"a hidden stage", [](Hover& f, PetActor&) { f.stage.setHidden(true, HideReason::call); }},
        {"nobody answers", [](Hover& f, PetActor&) { f.answers = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hover f;
        PetActor& pet = f.guest(1, 500);
        c.setUp(f, pet);
        // Three times the rest a card needs, so a missing card is not just a late one.
        f.rest(f.on(pet), 1.5);
        EXPECT_FALSE(f.card());
    }
}

TEST(VisitorHover, TheVisitorDrawnOnTopGetsTheCard) {
    Hover f;
    PetActor& below = f.guest(1, 500);
    PetActor& above = f.guest(2, 510);
    // The guests stand 10 points apart and overlap under the pointer. Raising one explicitly keeps
    // the result from hanging on the order of placing.
    above.sprite->setZPosition(below.sprite->zPosition() + 1);
    f.rest(f.on(below), 0.5);
    EXPECT_EQ(f.extras.visitorHoverPet(), above.pet.id);
}

TEST(VisitorHover, LeavingBothThePetAndTheCardClosesItAfterAGraceTime) {
    struct Case {
        double out; // seconds away
        bool stays;
    };
    // 0.3125 s is five ticks away and 0.375 s is six, so the grace time ends between them.
    for (const Case c : {Case{0.3125, true}, Case{0.375, false}}) {
        SCOPED_TRACE(c.out);
        Hover f;
        PetActor& pet = f.guest(1, 500);
        f.rest(f.on(pet), 0.5);
        ASSERT_TRUE(f.card());
        const QRectF zone = pet.sprite->hitRect();
        // A whole second here outlasts the grace time, so this point counts as being on the pet.
        f.rest({zone.right() + 5.9, zone.center().y()}, 1); // still within the pet's zone
        EXPECT_TRUE(f.card());
        f.rest({1500, 800}, c.out);
        // A new card would need half a second's rest, so one found right after this return was
        // never closed.
        f.extras.updateVisitorHover(f.on(pet), f.clock.now());
        EXPECT_EQ(f.card() != nullptr, c.stays);
    }
}

TEST(VisitorHover, APetDriftingPastNineTenthsOfItsSizeTakesItsCardAway) {
    // 72 is nine tenths of 80: a drift of exactly 72 keeps the card and 72.1 loses it.
    for (const double drift : {72.0, 72.1}) {
        SCOPED_TRACE(drift);
        Hover f;
        test::change(f.stage, &StageSettings::petSize, PetSize::large);
        PetActor& pet = f.guest(1, 500);
        f.rest(f.on(pet), 0.5);
        ASSERT_TRUE(f.card());
        pet.position.setX(500 + drift);
        // The pointer is on the sprite again, so leaving the pet cannot be what closes the card.
        f.extras.updateVisitorHover(f.on(pet), f.clock.now());
        EXPECT_EQ(f.card() != nullptr, drift <= 72);
    }
}

TEST(VisitorHover, TheCardIsRedrawnOnlyWhenItsRevisionChangesAndGoesWhenTheAnswerDoes) {
    Hover f;
    PetActor& pet = f.guest(1, 500);
    f.rest(f.on(pet), 0.5);
    ASSERT_TRUE(f.card());
    EXPECT_EQ(f.view().appearance().alpha(), 0) << "a new card fades in";
    // A copy of the handle, to compare with the new drawing and to look at once it has been
    // replaced.
    const auto first = f.card()->hosting;
    // Read with the card already open, so the difference below counts refreshes alone.
    const int asked = f.asked;
    f.rest(f.on(pet), 1);
    EXPECT_EQ(f.asked, asked + 1) << "asked once a second";
    EXPECT_EQ(f.card()->hosting, first);
    f.revision = "guest|89";
    f.rest(f.on(pet), 1);
    EXPECT_NE(f.card()->hosting, first);
    EXPECT_EQ(f.card()->hosting->parent(), &f.stage.scene(1)->overlay())
        << "the new drawing takes the old one's place";
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(f.view().appearance().alpha(), 1) << "a refresh does not fade";
    f.answers = false;
    f.rest(f.on(pet), 1);
    EXPECT_FALSE(f.card());
}

TEST(VisitorHover, ChoosingAnActionTakesTheCardDownBeforeTheActionRuns) {
    Hover f;
    PetActor& pet = f.guest(1, 500);
    f.rest(f.on(pet), 0.5);
    const auto& host = static_cast<const scene::ViewHost&>(*f.card()->hosting);
    const auto& button = *f.view().buttons().at("guest.treat");
    // pressAt takes a point in the host's coordinates, so the button's frame is converted first.
    // Host and button belong to the card and are not used after the press.
    const QRectF frame = scene::frameIn(static_cast<const scene::View&>(button), &host);
    ASSERT_TRUE(host.pressAt(frame.center()));
    EXPECT_FALSE(f.card());
    EXPECT_TRUE(f.ran.empty());
    // The action is put off to a later moment on the clock; this small advance lets it run.
    f.clock.advance(0.01);
    EXPECT_EQ(f.ran, std::vector<std::string>{"treat"});
}

TEST(VisitorHover, UnderReducedMotionTheCardShowsAtOnce) {
    Hover f;
    PetActor& pet = f.guest(1, 500);
    // Set before the card opens; without it a new card starts at alpha 0.
    f.stage.reduceMotion = true;
    f.rest(f.on(pet), 0.5);
    ASSERT_TRUE(f.card());
    EXPECT_EQ(f.view().appearance().alpha(), 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
