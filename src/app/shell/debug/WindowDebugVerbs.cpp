/*
 * Adds a debug verb that looks up its one word in a table of windows and opens the match through
 * the window door.
 */
#include "app/shell/debug/WindowDebugVerbs.hpp"

#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace kobble::app {

namespace {

struct NamedWindow {
    std::string_view name;
    void (*open)(WindowDoor&);
};

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr.
// A new entry is found by the lookup at once, but the help line and the refusal below spell out
// the names themselves.
constexpr NamedWindow namedWindows[] = {
    {"atlas", [](WindowDoor& door) { door.open(windows::Atlas{}); }},
    {"phones", [](WindowDoor& door) { door.open(windows::Phones{}); }},
    {"planner", [](WindowDoor& door) { door.open(windows::Planner{"week"}); }},
};

} // namespace

// The handler keeps a reference to `door`, so the door must outlive the registered verb.
void addWindowDebugVerbs(core::debug::DebugVerbs& verbs, WindowDoor& door) {
    verbs.add({"window", "window atlas|phones|planner   opens that window",
               [&door](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   // The size is tested first because front() on an empty list is undefined. No
                   // word, or more than one, ends in the same refusal as an unknown name.
                   const auto* named =
                       words.size() == 1 ? std::ranges::find(namedWindows, words.front(), &NamedWindow::name)
                                         : std::end(namedWindows);
                   if (named == std::end(namedWindows))
                       return std::unexpected(std::string("Say window atlas, phones or planner."));
                   named->open(door);
                   return "The " + words.front() + " window opens.";
               }});
}

} // namespace kobble::app
