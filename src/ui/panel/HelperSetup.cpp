/*
 * Changes the helper preferences by taking a copy from the centre, editing it and handing the
 * whole copy back, then words the outcome for the banner. Nothing takes effect until the copy is
 * set, and whatever the message needs to know of the earlier state is noted before the edit.
 */
#include "ui/panel/HelperSetup.hpp"

#include "app/helpers/Helpers.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "helpers/prefs/HelperPreferences.hpp"

#include <algorithm>

namespace kobble::ui::helperSetup {

// The banner's name is looked up first and falls back to the id itself, so an unknown group still
// gets a readable sentence.
ActionOutcome pickGroup(app::Helpers& centre, const std::string& groupId) {
    const auto& groups = centre.catalog().groups;
    const auto group = std::ranges::find(groups, groupId, &content::HelperGroup::id);
    const content::TextValues named{{"name", group != groups.end() ? group->name : groupId}};

    helpers::HelperPreferences preferences = centre.preferences();
    // Erasing doubles as the test: with "work" picked, one entry goes and the pick is over; with
    // it absent, nothing is erased and the next line inserts it. The flag also chooses the
    // message, as the preferences have been moved away by then.
    const bool wasPicked = preferences.groups.erase(groupId) > 0;
    if (!wasPicked) preferences.groups.insert(groupId);
    centre.setPreferences(std::move(preferences));

    if (wasPicked) {
        return ActionOutcome::success(content::L("{name} is no longer picked", named),
                                      content::L("Helpers that were on by default go quiet. Anything you turned on or "
                                                 "off yourself stays as you set it."));
    }
    return ActionOutcome::success(content::L("Set up for {name}", named),
                                  content::L("Its helpers that are on by default are on now. Change any of them in its tile."));
}

ActionOutcome resetChanges(app::Helpers& centre) {
    helpers::HelperPreferences preferences = centre.preferences();
    // Counted before the reset, since afterwards there would be no changes left to count. With 3
    // helpers changed the banner says "3 changes undone", with 1 it says "1 change undone".
    const int undone = preferences.changedCount(centre.catalog());
    preferences.resetChanges();
    centre.setPreferences(std::move(preferences));
    return ActionOutcome::success(
        content::L("Helpers are back to their defaults"),
        content::L("{count, plural, one {# change} other {# changes}} undone. The groups you are set up for stay as they are.",
                   {{"count", std::to_string(undone)}}));
}

} // namespace kobble::ui::helperSetup
