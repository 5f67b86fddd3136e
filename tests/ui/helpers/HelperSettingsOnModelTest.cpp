#include "app/fixtures/ModelFixture.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "ui/fixtures/HomeWorld.hpp"
#include "ui/helpers/HelperViews.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The helper preferences kept as the helper centre keeps them, over the shipped catalogue.
struct KeptHelpers final : app::Helpers {
    helpers::HelperPreferences prefs;
    content::HelperCatalog shipped = test::shippedCatalog();
    helpers::HelperPreferences preferences() const override { return prefs; }
    void setPreferences(helpers::HelperPreferences p) override { prefs = std::move(p); }
    const content::HelperCatalog& catalog() const override { return shipped; }
};

// The views' port on a real model: each action lands where the model keeps it.
TEST(HelperSettingsOnModel, TheViewsChangesReachTheModel) {
    auto centre = std::make_shared<KeptHelpers>();
    app::test::ModelFixture f;
    auto content = std::make_shared<content::ContentBundle>(*f.content);
    content->helpers = centre->shipped;
    f.content = content;
    f.store(2);
    app::AppModel& model = f.make({.helpers = centre});
    model.start();
    f.settle();
    HelperSettingsModel views(helperSettingsPortOf(model));

    const auto state = [&] { return views.row("weather").value("state").toMap().value("text").toString().toStdString(); };
    views.setHelper("weather", true);
    EXPECT_EQ(centre->prefs.setting("weather").on, true);
    EXPECT_EQ(state(), "Waits for Online mode") << "no connection chosen yet";
    f.setSettings([](app::AppSettings& s) { s.connectionChosen = true; });
    EXPECT_EQ(state(), "Needs rough location");
    views.chooseOne("weather", "units", "°C");
    EXPECT_EQ(centre->prefs.setting("weather").options.at("units"), "°C");
    EXPECT_EQ(views.options("weather").value("who").toMap().value("pets").toList().size(), 2);

    const QVariantMap picked = views.pickGroup("work").toMap();
    EXPECT_EQ(picked.value("title").toString().toStdString(), "Set up for Work");
    EXPECT_TRUE(centre->prefs.groups.contains("work"));
    views.chooseDelivery("call");
    EXPECT_EQ(centre->prefs.delivery, helpers::DeliveryStyle::call);
    views.setQuiet("helperTips", false);
    EXPECT_FALSE(model.settings().helperTips);
    views.resetChanges();
    EXPECT_TRUE(centre->prefs.helpers.empty());
    EXPECT_TRUE(centre->prefs.groups.contains("work"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
