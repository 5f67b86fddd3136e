/*
 * Plays scripted tax visits and phone scenes in a CasesWorld and looks at what they leave on the
 * stage: the auditor's gear and stamp as children of its sprite, the crumbs in the scene's effects
 * layer. A script is cast and started with play, time is moved on with run or frames, and
 * finishSurprise ends a scene early to check the cleanup. Nodes carry no type of their own here,
 * so the tests tell them apart by name and by z position: 9 for the stamp, 60 for a crumb.
 */
#include "stage/cases/phones/TaxAuditor.hpp"

#include "CasesFixture.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/cases/phones/PhoneArt.hpp"
#include "stage/fixtures/SheetPicture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Action = content::SurpriseStep::Action;
using test::CasesWorld;
using test::pet;

constexpr double P = 64;

// Pet "a" comes to "b", stamps, and "b" sends crumbs back to "a". Without a word the stamp step
// has no effect set. The closing wait keeps the scene alive while a test looks at its props.
content::SurpriseDefinition visit(std::optional<std::string> word) {
    return CasesWorld::script("tax.audit.owes", {{.actor = "a", .action = Action::auditorArrive, .target = "b"},
                                                 {.actor = "a", .action = Action::stamp, .effect = std::move(word)},
                                                 {.actor = "b", .action = Action::crumbs, .target = "a"},
                                                 {.action = Action::wait, .seconds = 5}});
}

// Looks at direct children and keeps duplicates in child order, so the size of the result tells
// whether gear was put on twice.
std::vector<std::shared_ptr<scene::Node>> named(const scene::Node& parent, std::string_view name) {
    std::vector<std::shared_ptr<scene::Node>> found;
    for (const auto& child : parent.children())
        if (child->name() == name) found.push_back(child);
    return found;
}

TEST(TaxAuditor, StampsSayTheOutcomeByTheExactWord) {
    // The match is case-sensitive: "Declared" misses "declared" and gets PAID, the same answer as
    // an empty word or none.
    const std::vector<std::pair<std::optional<std::string>, TaxAuditor::Stamp>> cases{
        {"declared", {"DECLARED", "#2E8B57"}}, {"clear", {"CLEAR", "#3B6FD4"}},   {"paid", {"PAID", "#C0392B"}},
        {"Declared", {"PAID", "#C0392B"}},     {std::nullopt, {"PAID", "#C0392B"}}, {"", {"PAID", "#C0392B"}}};
    for (const auto& [word, stamp] : cases) EXPECT_EQ(TaxAuditor::stampFor(word), stamp) << word.value_or("none");
}

TEST(TaxAuditor, TheAuditorWalksUpStampsAndCrumbsFlyToIt) {
    CasesWorld w;
    w.play(visit("declared"), {{"a", pet(3)}, {"b", pet(0)}});
    w.run(0.05);
    ASSERT_NE(w.cases->auditor().gear(pet(3)), nullptr);
    EXPECT_EQ(w.reader.announced.back().first, "Pet 3 is on the way, from the Tax Office.");
    w.run(4);
    const PetActor& auditor = *w.stage.actor(pet(3));
    const PetActor& visited = *w.stage.actor(pet(0));
    // 0.95 * 64 = 60.8 to the right of the visited pet, give or take 1.
    EXPECT_NEAR(auditor.position.x(), visited.position.x() + 0.95 * P, 1) << "it came from the right";
    EXPECT_TRUE(auditor.facingLeft);
    EXPECT_FALSE(visited.facingLeft) << "they face each other";
    const auto stamps = named(*auditor.sprite, PhoneArt::phoneName);
    // The visor, the clipboard and the stamp share one name, so the stamp has to be picked out by
    // its z position.
    const auto stamp = std::ranges::find_if(stamps, [](const auto& node) { return node->zPosition() == 9; });
    ASSERT_NE(stamp, stamps.end()) << "the stamp rides on the auditor";
    // The label is the stamp's last child; a child of another type there makes the reference cast
    // throw and fails the test.
    EXPECT_EQ(dynamic_cast<const scene::LabelNode&>(*(*stamp)->children().back()).text(), "DECLARED");
    EXPECT_EQ((*stamp)->position(), QPointF(0, 1.15 * P));
    w.run(1.2);
    // 5.25 s into the visit, with the crumbs still in flight.
    const auto crumbs = w.stage.scene(1)->effects().children();
    EXPECT_EQ(std::ranges::count_if(crumbs, [](const auto& node) { return node->zPosition() == 60; }), 4);
}

TEST(TaxAuditor, ASecondVisitTakesTheFirstGearOff) {
    CasesWorld w;
    PetActor& auditor = *w.stage.actor(pet(3));
    w.play(visit(std::nullopt), {{"a", pet(3)}, {"b", pet(0)}});
    w.run(0.05);
    // Copied while the scene runs, because gear() answers null once it has ended and the old
    // nodes' parents are checked after that.
    const auto first = *w.cases->auditor().gear(pet(3));
    ASSERT_EQ(first.size(), 2u);
    w.surprises->finishSurprise();
    EXPECT_EQ(w.cases->auditor().gear(pet(3)), nullptr) << "the tax scene took it off";
    for (const auto& node : first) EXPECT_EQ(node->parent(), nullptr);
    w.play(visit(std::nullopt), {{"a", pet(3)}, {"b", pet(1)}});
    w.run(0.05);
    // Gear left over from the first visit would make this four.
    EXPECT_EQ(named(*auditor.sprite, PhoneArt::phoneName).size(), 2u) << "one visor and one clipboard";
}

TEST(TaxAuditor, APhoneSceneEndingPutsAwayOnlyItsOwnPetsPhones) {
    CasesWorld w;
    w.stage.reduceMotion = true;
    // Shown directly and not by a script, so pet 2 holds a phone without being in the cast of the
    // scene that follows.
    w.cases->showPhone(*w.stage.actor(pet(2)), PhoneMode::text, 60);
    w.play(CasesWorld::script("phone.post", {{.actor = "a", .action = Action::phone, .seconds = 30},
                                             {.action = Action::wait, .seconds = 5}}));
    w.run(0.1);
    ASSERT_NE(w.cases->phones().phone(pet(0)), nullptr);
    w.surprises->finishSurprise();
    EXPECT_EQ(w.cases->phones().phone(pet(0)), nullptr);
    EXPECT_NE(w.cases->phones().phone(pet(2)), nullptr) << "not in the scene";
}

TEST(TaxAuditor, CrumbsJumpAtOnceWithReducedMotion) {
    CasesWorld w;
    w.stage.reduceMotion = true;
    w.play(CasesWorld::script("tax.tip", {{.actor = "a", .action = Action::crumbs, .target = "b"}}));
    w.frames(0.1);
    const auto& effects = w.stage.scene(1)->effects().children();
    for (const auto& crumb : effects)
        if (crumb->zPosition() == 60) {
            // Already at the receiving pet, 0.35 * 64 = 22.4 above its position, and converted to
            // display 1's scene coordinates, in which the effects layer is compared.
            EXPECT_EQ(crumb->position(), w.stage.localPoint(w.stage.actor(pet(1))->position + QPointF(0, 0.35 * P), 1));
        }
    w.frames(0.3);
    EXPECT_EQ(std::ranges::count_if(w.stage.scene(1)->effects().children(),
                                    [](const auto& node) { return node->zPosition() == 60; }),
              0);
}

// The auditor in its gear with a fresh stamp, kept to look at.
TEST(TaxAuditor, ContactSheet) {
    CasesWorld w({640, 200});
    w.stage.reduceMotion = true;
    w.play(visit("declared"), {{"a", pet(2)}, {"b", pet(0)}});
    w.frames(2);
    EXPECT_FALSE(test::keepSheet(*w.stage.scene(1), QColor("#C9D6E3"), "cases-auditor.png").isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
