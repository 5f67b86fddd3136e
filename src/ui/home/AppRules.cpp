// What each app's tile shows beside its face: a dot, a count, "on now", "soon", and its help text.
#include "content/text/Localization.hpp"
#include "ui/home/HomeGrid.hpp"

namespace kobble::ui::homeGrid {

// The dot. None of the four marks in this group (dot, count, "on now", "soon") names an app
// another one names, so a tile gets one kind at most; an app added to a second rule could show
// two.
bool appBadge(const HomeReads& reads, PanelApp app) {
    switch (app) {
    case PanelApp::story: return reads.cliffhanger;
    // The one test turned round: the dot shows while the check-in is still to be claimed and goes
    // once it is.
    case PanelApp::zida: return !reads.checkInClaimed;
    case PanelApp::police: return reads.policeBusy;
    case PanelApp::settings: return reads.pendingPermissions > 0;
    default: return false;
    }
}

// Zero stands for "no count", both for an app that never has one and for friends or notes with
// nothing waiting.
int appCount(const HomeReads& reads, PanelApp app) {
    switch (app) {
    case PanelApp::friends: return reads.friendsAwaitingMe;
    case PanelApp::notes: return reads.unreadNotes;
    default: return 0;
    }
}

// Follows what is running at the moment of the read, so the mark goes with the next reads after a
// session, a show or the games end.
bool appLive(const HomeReads& reads, PanelApp app) {
    switch (app) {
    case PanelApp::focus: return reads.focusRunning;
    case PanelApp::entertainment: return reads.entertainmentRunning;
    case PanelApp::sports: return reads.gamesLive;
    default: return false;
    }
}

// Flights and parcels are driven by helpers, so the answer is asked of helperComingSoon() by the
// helper's id, "flight" or "parcel", which differs from the plural app name.
bool appSoon(const HomeReads& reads, PanelApp app) {
    if (app == PanelApp::flights) return helperComingSoon(reads, "flight");
    if (app == PanelApp::parcels) return helperComingSoon(reads, "parcel");
    return false;
}

// The words are looked up through content::L at each call. There is no default case, so a compiler
// that checks switches can point out an app that has no help yet.
std::string appHelp(const HomeReads& reads, PanelApp app) {
    switch (app) {
    case PanelApp::entertainment: return content::L("Surprise, Stir it up, Laser and Studio mode");
    case PanelApp::story: return content::L("The latest episode, the gossip, the crews and the chaos level");
    case PanelApp::sports: return content::L("Your teams, the games coming up and how the pets celebrate");
    case PanelApp::friends: return content::L("Your friends, and who asked to be friends");
    case PanelApp::notes: return content::L("Notes to and from friends on your network");
    case PanelApp::visits:
        return content::L("Pets away at a friend's, friends' pets visiting you, and sending one to visit");
    case PanelApp::nearby: return content::L("LAN Mode, rooms and Look around");
    case PanelApp::desk: return content::L("Special deliveries: make one, and what friends sent you");
    case PanelApp::phones: return content::L("What the pets post, text and call about");
    case PanelApp::zida: return content::L("Your pets, who's out, the check-in and adopting");
    case PanelApp::household:
        return content::L("The household's map: who's friends, who has a beef and who has a crush");
    case PanelApp::collection: return content::L("The pets you've found, the outfits you have and what's still to find");
    case PanelApp::atlas: return content::L("A map of the pets' world: send a pet on vacation and see friends' pets");
    case PanelApp::petSettings: return content::L("How many pets are out, how they behave on screen and the comfort pet");
    case PanelApp::wardrobe: return content::L("Dress your pets up");
    case PanelApp::police:
        return content::L("The Kobble Police Department: cases, time-outs and what the police keep on each pet");
    case PanelApp::focus:
        // Tests the same field as appLive(), so the help speaks of a session exactly when the tile
        // is marked as on now.
        return reads.focusRunning ? content::L("Your focus session") : content::L("Start a focus or study session");
    // The shortcut is written into the text, so a change of keys has to be made here too.
    case PanelApp::reminders: return content::L("Remind me, and what's coming up (Ctrl+Alt+R)");
    case PanelApp::flights: return content::L("Flights you track, from check-in to landing");
    case PanelApp::parcels: return content::L("Parcels on their way");
    case PanelApp::serviceStatus: return content::L("How the services you rely on are doing");
    case PanelApp::planner: return content::L("Your timetable and what's due");
    case PanelApp::helpers: return content::L("Search every helper, how they tell you and when they stay quiet");
    case PanelApp::settings:
        // Goes with the dot in appBadge(): the same count above zero that lights it makes the help
        // say what is left to do.
        return reads.pendingPermissions > 0 ? content::L("Finish setting up permissions") : content::L("Settings");
    }
    // Reached only by a value without a case above, which gets empty help.
    return {};
}

} // namespace kobble::ui::homeGrid
