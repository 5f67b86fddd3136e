/*
 * Checks what a screen reader is offered for the stage: accessibilityElements turns pets, projects
 * and held items into AccessibleElement values, and StageElementAccessible presents one of them
 * through Qt's accessibility interface. The fixture supplies the sources: ProjectHooks for
 * projects and held items, CardApp for visitor cards and pet menus, and ShiftedView for screen
 * coordinates. Elements are snapshots, so a test that changes a source asks for them again. Their
 * actions run back through the same sources, which record what reached them.
 */
#include "stage/access/StageAccessibility.hpp"
#include "stage/access/StageElementAccessible.hpp"
#include "stage/fixtures/StageFixture.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/reports/PetReports.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;

// Projects and held items as the later features would report them.
struct ProjectHooks final : StageProjects, StageHeldItems {
    std::vector<Project> built;
    std::vector<core::Uuid> packedAway;
    std::map<core::Uuid, std::string> tags;
    std::map<core::Uuid, std::vector<QRectF>> grips;
    std::vector<Project> projects() const override { return built; }
    // The same frame for any id, so tests can work out a project's place on screen by hand.
    std::optional<QRectF> projectFrame(const core::Uuid&) const override { return QRectF(100, 200, 80, 40); }
    std::optional<std::string> projectKindName(std::string_view kind) const override {
        // Only "fort" has a name for display. Another kind gives nullopt, which leads the label to
        // use the raw kind.
        return kind == "fort" ? std::optional<std::string>("blanket fort") : std::nullopt;
    }
    void packAwayProject(const core::Uuid& id, bool byYou) override {
        // Records only requests made on the user's behalf, so an entry also proves that `byYou`
        // was true.
        if (byYou) packedAway.push_back(id);
    }
    // An empty string means the pet holds nothing that has a tag.
    std::string heldTag(const core::Uuid& pet) const override { return tags.contains(pet) ? tags.at(pet) : ""; }
    HeldFrames heldPropFrames(const PetActor& actor) const override {
        HeldFrames frames;
        if (grips.contains(actor.pet.id))
            for (const QRectF& grip : grips.at(actor.pet.id)) frames.push_back(grip);
        return frames;
    }
};

// The application answering for visitors' cards and pets' menus.
struct CardApp {
    // Turned off, the menu question is answered with nullopt, and the pet then offers no actions.
    bool withMenu = true;
    std::vector<std::string> chosen;
    // Keeps what answer() returns for as long as the app itself.
    std::vector<Hearing> hearings;
    void listen(StageReports& reports) {
        hearings.push_back(reports.answer<ask::VisitorCard>([](const ask::VisitorCard&) {
            return VisitorCard{.petName = "Pip", .spoken = "Pip, visiting from Ana's home"};
        }));
        // Captures `this`, as does the menu item's action, so the app must stay where it is while
        // the stage may ask or an action may run.
        hearings.push_back(reports.answer<ask::PetMenu>([this](const ask::PetMenu&) -> ask::PetMenu::Answer {
            if (!withMenu) return std::nullopt;
            return scene::PetMenu("Pet", {{scene::PetMenuItem("pet", "Pet", "hand", scene::PetMenuItem::Tone::normal,
                                                               [this] { chosen.push_back("pet"); })}});
        }));
    }
};

// A view 10 points in from the screen's left and 20 from its top, on a 1080-point-high screen.
struct ShiftedView final : AccessibleView {
    // False stands for a view outside a window: there are no screen coordinates, and elements get
    // no frame.
    bool inWindow = true;
    std::optional<QRectF> toScreen(QRectF r) const override {
        if (!inWindow) return std::nullopt;
        // The stage's y runs upwards and the screen's downwards, so the upper edge, QRectF's
        // bottom(), becomes the new y. A rect at (100, 200) sized 80 by 40 has bottom 240 and
        // lands at (110, 860).
        return QRectF(r.x() + 10, 1080 - r.bottom() + 20, r.width(), r.height());
    }
};

// The stage is declared last because it is built from the members above it; being destroyed first,
// it never outlives them.
struct AccessFixture {
    test::FakeDesktop desktop;
    test::ManualStageClock clock;
    test::FakeArt art;
    ProjectHooks hooks;
    StageHooks stageHooks; // with `hooks` installed
    CardApp app;
    ShiftedView view;
    StageController stage{StageDesktop{desktop, desktop, desktop, clock}, art.art(), stageHooks, 7};

    AccessFixture() {
        // Hooks, screen and answers are in place before start(), and the pets come only once the
        // stage runs.
        stageHooks.install(hooks);
        desktop.screenList = {test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))};
        app.listen(stage.reports);
        stage.start();
        StagePet guest = samplePet(2);
        guest.visitor = VisitorInfo{VisitorInfo::Role::guest, "A", "#4A90E2", "#FFFFFF"};
        stage.setZida({samplePet(1), guest});
    }
    // Works the elements out afresh for display 1 on each call.
    std::vector<AccessibleElement> elements() { return accessibilityElements(stage, stageHooks, 1, view); }
};

TEST(StageAccessibility, PetsThenProjectsThenHeldItems) {
    AccessFixture f;
    const core::Uuid fort = core::Uuid::random(), gone = core::Uuid::random();
    // Only the first two become elements. The others are wrecked, still at step 0, or on display
    // 2.
    f.hooks.built = {{.id = fort, .display = 1, .step = 2, .builder = samplePet(1).id, .kind = "fort"},
                     {.id = gone, .display = 1, .step = 1, .builder = core::Uuid::random(), .kind = "moat"},
                     {.id = core::Uuid::random(), .display = 1, .wrecked = true, .step = 3, .kind = "fort"},
                     {.id = core::Uuid::random(), .display = 1, .step = 0, .kind = "fort"},
                     {.id = core::Uuid::random(), .display = 2, .step = 3, .kind = "fort"}};
    f.hooks.tags[samplePet(1).id] = "Sock";
    f.hooks.grips[samplePet(1).id] = {QRectF(5, 5, 10, 10)};
    f.hooks.tags[samplePet(2).id] = "Ball"; // no grip: no element
    const auto elements = f.elements();
    // Two pets, two projects and one held item.
    ASSERT_EQ(elements.size(), 5u);
    using Kind = AccessibleElement::Kind;
    EXPECT_EQ(elements[0].kind, Kind::pet);
    EXPECT_EQ(elements[1].kind, Kind::pet);
    EXPECT_EQ(elements[2].label, "Pet 1's blanket fort");
    // The builder is no pet on this stage, so the label says "a friend's", and "moat" has no
    // display name, so the kind itself is used.
    EXPECT_EQ(elements[3].label, "a friend's moat");
    EXPECT_EQ(elements[2].help, "Press to pack it away");
    EXPECT_EQ(elements[2].role, AccessibleElement::Role::button);
    EXPECT_EQ(elements[2].frame, QRectF(110, 1080 - 240 + 20, 80, 40));
    EXPECT_EQ(elements[4].label, "Sock");
    // The grip spans y 5 to 15, so its screen y is 1080 - 15 + 20 = 1085.
    EXPECT_EQ(elements[4].frame, QRectF(15, 1080 - 15 + 20, 10, 10));

    // Pressing must reach packAwayProject with this project's id and `byYou` set.
    elements[3].press();
    EXPECT_EQ(f.hooks.packedAway, std::vector{gone});
}

TEST(StageAccessibility, VisitorsSpeakTheirCardAndPetsOfferTheirMenu) {
    AccessFixture f;
    auto elements = f.elements();
    ASSERT_EQ(elements.size(), 2u);
    // Finds each pet by its label, so the test does not depend on the order of the two.
    const auto& own = elements[0].label.starts_with("Pet 1") ? elements[0] : elements[1];
    const auto& guest = elements[0].label.starts_with("Pet 2") ? elements[0] : elements[1];
    EXPECT_EQ(own.value, "");
    EXPECT_EQ(guest.value, "Pip, visiting from Ana's home");
    ASSERT_EQ(own.actions.size(), 1u);
    EXPECT_EQ(own.actions[0].name, "Pet");
    ASSERT_TRUE(own.frame);
    // A pet's frame is its sprite's hit area passed through the view.
    EXPECT_EQ(*own.frame, *f.view.toScreen(f.stage.actor(samplePet(1).id)->sprite->hitRect()));

    f.app.withMenu = false;
    f.view.inWindow = false;
    elements = f.elements();
    EXPECT_TRUE(elements[0].actions.empty());
    EXPECT_FALSE(elements[0].frame);

    f.stage.setHidden(true, HideReason::call);
    // A hidden stage offers no elements, although its pets are still set.
    EXPECT_TRUE(f.elements().empty());
}

TEST(StageElementAccessible, ActionsReachTheStage) {
    AccessFixture f;
    auto elements = f.elements();
    StageElementAccessible pet(elements[0], nullptr);
    EXPECT_EQ(pet.role(), QAccessible::Graphic);
    EXPECT_EQ(pet.text(QAccessible::Name).toStdString(), elements[0].label);
    const QStringList names = pet.actionNames();
    ASSERT_EQ(names, QStringList{"Pet"});
    pet.doAction("Pet");
    // An unknown action name does nothing, so `chosen` below holds a single entry.
    pet.doAction("Nothing of the sort");
    EXPECT_EQ(f.app.chosen, std::vector<std::string>{"pet"});

    bool pressed = false;
    // Built by hand to test the button role without a project. The press writes to `pressed`,
    // which is declared first and so outlives it.
    StageElementAccessible button({.role = AccessibleElement::Role::button, .label = "fort", .press = [&] { pressed = true; }},
                                  nullptr);
    EXPECT_EQ(button.role(), QAccessible::Button);
    // Qt's standard press action must run the element's own `press`.
    button.doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(pressed);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
