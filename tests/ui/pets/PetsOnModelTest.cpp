#include "app/fixtures/ModelFixture.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/fixtures/Canvas.hpp"
#include "ui/pets/AdoptModel.hpp"
#include "ui/pets/PetsViews.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

const brain::Pet* named(const app::AppModel& model, std::string_view name) {
    const auto& zida = model.engine()->brain.household.zida;
    const auto found = std::ranges::find(zida, name, &brain::Pet::name);
    return found == zida.end() ? nullptr : &*found;
}

// The adopt window on a real model: both adoptions join the household, and a full household
// takes no one in.
TEST(PetsOnModel, AdoptionsJoinTheHouseholdUntilItIsFull) {
    render::test::ensureGuiApplication();
    app::test::ModelFixture f;
    f.store(8);
    app::AppModel& model = f.make();
    model.start();
    f.settle();
    ASSERT_TRUE(model.engine());
    AdoptModel adoption(petsPortOf(model, {}));

    EXPECT_EQ(adoption.adopt("dog", "", "  Bo  "), "Bo");
    f.settle();
    const brain::Pet* bo = named(model, "Bo");
    ASSERT_NE(bo, nullptr);
    EXPECT_EQ(bo->kind, core::Kind::dog);
    EXPECT_TRUE(bo->status.is<brain::PetStatus::Out>()) << "a new pet comes straight out";

    const content::DefaultPetDefinition& starter = f.content->zida.zida.front();
    EXPECT_EQ(adoption.adoptTemplate(QString::fromStdString(starter.id)), QString::fromStdString(starter.name));
    f.settle();
    const brain::Pet* joined = named(model, starter.name);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->templateID, starter.id);
    EXPECT_EQ(model.engine()->brain.household.zida.size(), 10u);

    (void)adoption.adopt("cat", "", "Eleven");
    f.settle();
    EXPECT_EQ(named(model, "Eleven"), nullptr) << "ten is the household's limit";
    EXPECT_EQ(model.engine()->brain.household.zida.size(), 10u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
