/*
 * Gives each hot-key action its text in the application's language, long or short. The short form
 * is cut from the long one after translation, so there is no second set of texts to keep in step.
 */
#include "app/hotkeys/HotkeyTitles.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app {

std::string title(HotkeyAction action) {
    switch (action) {
    case HotkeyAction::pause: return content::L("Put the pets away, or bring them back");
    case HotkeyAction::brb: return content::L("brb (tell the pets you'll be right back)");
    case HotkeyAction::focus: return content::L("Start or end a focus session");
    case HotkeyAction::remind: return content::L("Remind me…");
    case HotkeyAction::panel: return content::L("Open the tray panel");
    case HotkeyAction::surprise: return content::L("Surprise me");
    case HotkeyAction::hideAWhile: return content::L("Hide the pets for 30 minutes");
    case HotkeyAction::studio: return content::L("Studio mode (a backdrop behind the pets for recording)");
    case HotkeyAction::laser: return content::L("Laser pointer (hold the keys down)");
    case HotkeyAction::holdCopied: return content::L("Hold what I copied");
    case HotkeyAction::holdNote: return content::L("Hold a note…");
    }
    return {};
}

std::string shortTitle(HotkeyAction action) {
    const std::string whole = title(action);
    // Without " (" find gives npos and substr keeps the whole title, as for "Surprise me". A
    // translation has to keep the space and the plain bracket for the cut to work.
    return whole.substr(0, whole.find(" ("));
}

} // namespace kobble::app
