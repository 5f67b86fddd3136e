#include "stage/held/HeldStage.hpp"

#include "scene/graph/Scene.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/StageFixture.hpp"

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

HeldProp note(std::string tag) {
    return HeldProp{.kind = HeldProp::Kind::note, .title = "Call the dentist", .tag = std::move(tag)};
}

struct Holding {
    test::StageFixture f;
    HeldStage held{f.stage, f.clock};
    Holding() {
        test::ensureGui();
        f.stageHooks.install(held);
        f.start();
        f.stage.setZida({test::samplePet(1), test::samplePet(2)});
    }
};

TEST(HeldStage, PutsThePropOnThePetAndTakesItAway) {
    Holding h;
    PetActor& pet = h.f.actor(1);
    h.held.setHeld(pet.pet.id, note("A note"));
    EXPECT_TRUE(pet.isHolding);
    EXPECT_TRUE(h.held.isHolding(pet.pet.id));
    EXPECT_EQ(h.held.heldTag(pet.pet.id), "A note");
    ASSERT_NE(pet.sprite->childNamed("heldItem"), nullptr);

    h.held.setHeld(pet.pet.id, note("A note"));
    int nodes = 0;
    for (const auto& child : pet.sprite->children()) nodes += child->name() == "heldItem";
    EXPECT_EQ(nodes, 1) << "setting it again replaces the node";

    h.held.setHeld(pet.pet.id, std::nullopt);
    EXPECT_FALSE(pet.isHolding);
    EXPECT_EQ(pet.sprite->childNamed("heldItem"), nullptr);
    EXPECT_EQ(h.held.heldTag(pet.pet.id), "");
    EXPECT_EQ(h.f.actor(2).sprite->childNamed("heldItem"), nullptr);
}

TEST(HeldStage, ClampsTheStrainOfAHeldPropOnly) {
    Holding h;
    const auto id = h.f.actor(1).pet.id;
    h.held.setHeldStrain(id, 0.5);
    EXPECT_EQ(h.held.prop(id), nullptr);
    h.held.setHeld(id, note("A note"));
    for (const auto& [given, kept] : std::vector<std::pair<double, double>>{{1.7, 1}, {-0.2, 0}, {0.4, 0.4}}) {
        h.held.setHeldStrain(id, given);
        EXPECT_EQ(h.held.prop(id)->strain, kept) << given;
    }
}

TEST(HeldStage, RocksAWalkingPetSlowerUnderAHeavyLoad) {
    Holding h;
    PetActor& pet = h.f.actor(1);
    auto heavy = note("A note");
    heavy.weight = HeldWeight::huge;
    h.held.setHeld(pet.pet.id, heavy);
    pet.mode = mode::Walking{};
    pet.position.rx() += 3; // 3 points in a second is standing still
    h.held.tickCarry(pet, 1);
    EXPECT_EQ(pet.sprite->rotation(), 0);
    pet.position.rx() += 1;
    h.held.tickCarry(pet, 0.1);
    EXPECT_NEAR(pet.sprite->rotation(), 0.055 * std::sin(0.1 * 2 * M_PI * 1.8 * 0.55), 1e-9);
    pet.mode = mode::Idle{};
    h.held.tickCarry(pet, 0.1);
    EXPECT_EQ(pet.sprite->rotation(), 0) << "upright again once it stops";
    h.held.tickCarry(pet, 0);
}

TEST(HeldStage, DrawsTheCardTheTagAndAMaskedSecret) {
    Holding h;
    h.held.setHeld(h.f.actor(1).pet.id,
                   HeldProp{.kind = HeldProp::Kind::link, .title = "example.org", .badge = HeldBadge{"URL", "#2F6FDB"},
                            .tag = "example.org"});
    h.held.setHeld(h.f.actor(2).pet.id,
                   HeldProp{.kind = HeldProp::Kind::text, .title = "A private thing", .tag = "A private thing", .masked = true});
    // Both props side by side, three times their size, over a desktop colour.
    auto sheet = scene::Scene::make(QSizeF(260, 120));
    for (int n : {1, 2}) {
        auto prop = h.f.actor(n).sprite->childNamed("heldItem");
        ASSERT_NE(prop, nullptr);
        prop->removeFromParent();
        prop->setPosition({n == 1 ? 70.0 : 190.0, 30});
        sheet->addChild(prop);
    }
    scene::SceneRenderer renderer(3);
    QImage overlay = renderer.blankImage(*sheet);
    renderer.drawAll(*sheet, overlay);
    QImage picture(overlay.size(), QImage::Format_ARGB32);
    picture.fill(QColor("#9FB4C7"));
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, overlay);
    }
    // The middle of the link's card: 70 points in, 30 + 14 up, at three pixels a point.
    EXPECT_EQ(overlay.pixelColor(210, 360 - 132).alpha(), 255) << "the card is drawn";
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(picture.save(QString::fromStdString((dir / "held-props.png").string())));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
