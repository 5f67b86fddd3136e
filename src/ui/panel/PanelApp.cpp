/*
 * Maps the screen names used in links to panel apps through a fixed table, in which several names
 * may lead to one app.
 */
#include "ui/panel/PanelApp.hpp"

#include <utility>

namespace kobble::ui {

// The lookup compares whole names, case included: "lan" gives `nearby`, while "Lan" gives none.
std::optional<PanelApp> panelAppForScreen(std::string_view screen) {
    // These names are not the enum's ids: the link says "pet-settings" where the id is
    // "petSettings", and that id finds nothing here. Phones, wardrobe, police, planner and
    // settings have no row, so they yield none. A new app needs its own row to be reachable this
    // way.
    static constexpr std::pair<std::string_view, PanelApp> names[] = {
        {"entertainment", PanelApp::entertainment}, {"showtime", PanelApp::entertainment},
        {"studio", PanelApp::entertainment},        {"story", PanelApp::story},
        {"drama", PanelApp::story},                 {"sports", PanelApp::sports},
        {"scores", PanelApp::sports},               {"friends", PanelApp::friends},
        {"notes", PanelApp::notes},                 {"visits", PanelApp::visits},
        {"away", PanelApp::visits},                 {"nearby", PanelApp::nearby},
        {"lan", PanelApp::nearby},                  {"desk", PanelApp::desk},
        {"deliveries", PanelApp::desk},             {"zida", PanelApp::zida},
        {"household", PanelApp::household},         {"map", PanelApp::household},
        {"collection", PanelApp::collection},       {"atlas", PanelApp::atlas},
        {"pet-settings", PanelApp::petSettings},    {"focus", PanelApp::focus},
        {"reminders", PanelApp::reminders},         {"trackers", PanelApp::flights},
        {"flights", PanelApp::flights},             {"parcels", PanelApp::parcels},
        {"status", PanelApp::serviceStatus},        {"helpers", PanelApp::helpers},
    };
    // The first match wins, so a name entered twice would keep its earlier app.
    for (const auto& [name, app] : names) {
        if (name == screen) return app;
    }
    return std::nullopt;
}

} // namespace kobble::ui
