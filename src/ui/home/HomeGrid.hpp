#pragma once

#include "ui/home/HomeLayouts.hpp"
#include "ui/home/HomeSection.hpp"
#include "ui/home/HomeTile.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::protocol {
struct ServiceSwitches;
} // namespace kobble::protocol
namespace kobble::app {
struct AppSettings;
class Helpers;
using ServiceSwitches = protocol::ServiceSwitches;
} // namespace kobble::app

namespace kobble::ui {

// What the home grid reads of the application: the helper catalogue, the settings, the service
// switches, the helper centre (which helpers are on, and why one that needs the program's own
// service stays quiet when none is set up) and the state the app tiles show. Made afresh from the
// model whenever the panel asks (homeReads in HomeReads.cpp), so the grid always shows the model as
// it is.
struct HomeReads {
    const content::HelperCatalog& catalog;
    const app::AppSettings& settings;
    const app::ServiceSwitches& switches;
    const app::Helpers& helpers;
    std::set<std::string> pickedGroups;
    bool schoolPlanEmpty = true; // no classes, assignments or exams
    // What the app tiles show.
    bool focusRunning = false;
    bool entertainmentRunning = false; // a show, studio mode or the laser
    bool gamesLive = false;
    int pendingPermissions = 0;
    bool cliffhanger = false;
    bool policeBusy = false; // open cases, or pets in a time-out
    bool checkInClaimed = true;
    int friendsAwaitingMe = 0; // friend requests waiting for this household's answer
    int unreadNotes = 0;
};

// The home grid's operations: which tiles each section shows, each tile's face, the pins and the
// layout choices. Pure reads of `HomeReads`; a change answers the new settings to store.
namespace homeGrid {

inline constexpr std::size_t mostPins = 10;

std::vector<HomeTile> tiles(const HomeReads& reads, HomeSection section);
std::vector<PlacedTile> placed(const HomeReads& reads, HomeSection section);
HomeTileInfo info(const HomeReads& reads, const HomeTile& tile, HomeSection section);

// The pinned tiles shown somewhere, in pin order; ids that name no shown tile are skipped.
std::vector<PlacedTile> pinned(const HomeReads& reads);
bool isPinned(const std::vector<std::string>& pins, const HomeTile& tile);
// The pin list with the tile unpinned, or pinned at the end; none when it is not pinned and ten
// ids (shown or not) are kept already.
std::optional<std::vector<std::string>> togglePin(const std::vector<std::string>& pins, const HomeTile& tile);

// The section a user's groups and school plan point to; `zida` when none does.
HomeSection defaultSection(const HomeReads& reads);
// The rail's picked section: the stored one, else the default.
HomeSection pickedCategory(const HomeReads& reads);
// The tabbed layout's tab: the stored one, else the first holding the default section.
HomeTab selectedTab(const HomeReads& reads);

// Whether the catalogue marks the helper as coming soon; false when it has no such helper.
bool helperComingSoon(const HomeReads& reads, std::string_view helperId);

// What an app's tile shows and says.
bool appBadge(const HomeReads& reads, PanelApp app);
int appCount(const HomeReads& reads, PanelApp app);
bool appLive(const HomeReads& reads, PanelApp app);
bool appSoon(const HomeReads& reads, PanelApp app);
std::string appHelp(const HomeReads& reads, PanelApp app);

} // namespace homeGrid
} // namespace kobble::ui
