/*
 * Gives each need its English title, its translated title and the reason shown to the user. The
 * English title is also a key: title looks up the translation by it, and pendingPermissions
 * compares it with what the helpers declare, so rewording it means changing those places too.
 */
#include "app/permissions/PermissionNeed.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app {

std::string_view englishTitle(PermissionNeed need) {
    switch (need) {
    case PermissionNeed::calendar:
        return content::LK("Calendar");
    case PermissionNeed::reminders:
        return content::LK("Reminders");
    case PermissionNeed::location:
        return content::LK("Rough location");
    case PermissionNeed::downloads:
        return content::LK("Downloads folder");
    case PermissionNeed::contacts:
        return content::LK("Contacts");
    case PermissionNeed::focus:
        return content::LK("Focus status");
    }
    // Reached only by a value outside the enum; a need added without a case would end up here with
    // an empty title.
    return "";
}

std::string title(PermissionNeed need) {
    return content::L(englishTitle(need));
}

// These sentences tell the user what is read and what is not, so a helper that starts reading more
// needs its sentence changed as well.
std::string why(PermissionNeed need) {
    switch (need) {
    case PermissionNeed::calendar:
        return content::L("For meeting heads-ups and your morning brief. Calendar details never leave your computer.");
    case PermissionNeed::reminders:
        return content::L("To nudge you before things are due. Nothing leaves your computer.");
    case PermissionNeed::location:
        return content::L("For the weather heads-up. Rough location only.");
    case PermissionNeed::downloads:
        return content::L("To bring you files the moment they finish downloading. Read-only: pets never move or "
                          "delete files.");
    case PermissionNeed::contacts:
        return content::L("For anniversary reminders. Only names and anniversary dates are read, and they never "
                          "leave your computer.");
    case PermissionNeed::focus:
        return content::L("So the pets go quiet while your desktop is set to do not disturb. It only sees whether it's on.");
    }
    return {};
}

// Where this is false, permissionStatus answers granted without looking at the context, so such a
// need is not pending.
bool desktopAsks(PermissionNeed need) {
    return need == PermissionNeed::location;
}

} // namespace kobble::app
