/*
 * Runs the helper settings views against a real application model instead of a fake world, to show
 * that an action on a view ends up in the stored preferences or settings. Actions go in through
 * HelperSettingsModel, which is built on the model's doors and a ModelHelperWindows. Results are
 * read from the centre's preferences, from the model's settings and from the views themselves.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "ui/fixtures/KeptHelpers.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "ui/helpers/HelperSettingsModel.hpp"
#include "ui/helpers/ModelHelperWindows.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The views on a real model's doors and surroundings: each action lands where the model keeps it.
TEST(HelperSettingsOnModel, TheViewsChangesReachTheModel) {
    // The names below refer into `on`, and the surroundings are built from the model, sport and
    // router. The declarations therefore run from what is used to what uses it, and are destroyed
    // in reverse.
    test::HelpersOnModel on;
    auto& [centre, f, model] = on;
    app::HouseholdSport sport(model, model.services().scores);
    test::RoutedDoor routed;
    ModelHelperWindows surroundings(model, model.services().helpers, model.services().files, sport, {}, routed.router);
    HelperSettingsModel views(model.doors(), surroundings);

    // Fetches the row at each call, so the text follows changes made in between.
    const auto state = [&] { return views.row("weather").value("state").toMap().value("text").toString().toStdString(); };
    views.setHelper("weather", true);
    EXPECT_EQ(centre->prefs.setting("weather").on, true);
    EXPECT_EQ(state(), "Waits for Online mode") << "no connection chosen yet";
    // With the connection chosen, the next obstacle shows: the state line names one at a time.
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
    // This switch is kept in the application's settings, unlike the delivery style above, which is
    // a helper preference.
    views.setQuiet("helperTips", false);
    EXPECT_FALSE(model.settings().helperTips);
    // A reset empties the per-helper choices but leaves the picked groups.
    views.resetChanges();
    EXPECT_TRUE(centre->prefs.helpers.empty());
    EXPECT_TRUE(centre->prefs.groups.contains("work"));
}

// The quick reminders' copy to the desktop's tasks is a switch of their options, off at first.
TEST(HelperSettingsOnModel, TheQuickRemindersOfferTheirCopyToTheTasks) {
    test::HelpersOnModel on;
    auto& [centre, f, model] = on;
    app::HouseholdSport sport(model, model.services().scores);
    test::RoutedDoor routed;
    ModelHelperWindows surroundings(model, model.services().helpers, model.services().files, sport, {}, routed.router);
    HelperSettingsModel views(model.doors(), surroundings);
    // Gives an empty map when the option is not offered, so the check of its kind fails instead of
    // the lookup.
    const auto copyOption = [&] {
        for (const QVariant& editor : views.options("remind").value("options").toList())
            if (editor.toMap().value("id") == "alsoReminders") return editor.toMap();
        return QVariantMap();
    };
    ASSERT_EQ(copyOption().value("kind"), "toggle");
    EXPECT_EQ(copyOption().value("title"), "Also add to my task list");
    EXPECT_FALSE(copyOption().value("on").toBool());
    // Options are stored as text, so the switch is kept as the word "true" and read back as a
    // boolean.
    views.switchOption("remind", "alsoReminders", true);
    EXPECT_EQ(centre->prefs.setting("remind").options.at("alsoReminders"), "true");
    EXPECT_TRUE(copyOption().value("on").toBool());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
