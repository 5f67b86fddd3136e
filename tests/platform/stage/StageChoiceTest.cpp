/*
 * Checks the two steps from a desktop session to a way of drawing. SessionFacts::fromEnvironment
 * turns environment variables into plain facts, and chooseStage turns facts into a StageRoute or a
 * refusal text. The choice runs over a table of hand-made facts, so it needs neither a display nor
 * a change to the environment. The reading is tested apart, on the real variables of the process.
 */
#include "platform/stage/StageChoice.hpp"

#include "platform/fixtures/SavedVariables.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

TEST(StageChoice, takesTheLayerShellElseXWaylandOnAWaylandDesktopAndNamesWhatIsMissingOtherwise) {
    struct Case {
        SessionFacts facts;
        std::optional<StageRoute> route; // none: refused
        std::string refusalNames;
    };
    // Facts that a row leaves out keep the defaults of SessionFacts. A Wayland session without
    // DISPLAY stands here twice with the same facts, because its one refusal has to name both
    // missing things, XWayland and the layer shell, and a row can look for only one piece of text.
    // "Wayland " with its capital and trailing space is refused, so a near miss is not taken for
    // the real value.
    const std::vector<Case> cases{
        {{.wayland = false, .xDisplay = true}, StageRoute::x11, ""},
        {{.wayland = true, .xDisplay = true}, StageRoute::xwayland, ""},
        {{.forced = "x11", .wayland = true, .xDisplay = true}, StageRoute::xwayland, ""},
        {{.forced = "x11", .wayland = false, .xDisplay = true}, StageRoute::x11, ""},
        // A Wayland desktop that runs no XWayland: the user learns what to turn on.
        {{.wayland = true, .xDisplay = false}, std::nullopt, "XWayland is not running (DISPLAY is not set)"},
        {{.forced = "x11", .wayland = true, .xDisplay = false}, std::nullopt, "DISPLAY is not set"},
        {{.forced = "wayland", .wayland = true, .xDisplay = true}, std::nullopt, "KOBBLE_STAGE=wayland"},
        {{.forced = "Wayland ", .wayland = true, .xDisplay = true}, std::nullopt, "KOBBLE_STAGE is x11 or wayland"},
        // A compositor that offers the layer shell draws the pets itself, unless told otherwise.
        {{.wayland = true, .xDisplay = true, .layerShell = true}, StageRoute::wayland, ""},
        {{.wayland = true, .xDisplay = false, .layerShell = true}, StageRoute::wayland, ""},
        {{.forced = "wayland", .wayland = true, .xDisplay = false, .layerShell = true}, StageRoute::wayland, ""},
        {{.forced = "x11", .wayland = true, .xDisplay = true, .layerShell = true}, StageRoute::xwayland, ""},
        {{.forced = "wayland", .wayland = true, .xDisplay = true}, std::nullopt, "offers no layer shell"},
        {{.forced = "wayland", .wayland = false, .xDisplay = true}, std::nullopt, "this is not a Wayland session"},
        {{.wayland = true, .xDisplay = false}, std::nullopt, "no layer shell (zwlr_layer_shell_v1)"},
    };
    for (const Case& c : cases) {
        const auto chosen = chooseStage(c.facts);
        // Names the row in each failure message; the flags print as 0 or 1.
        const std::string named = "KOBBLE_STAGE=" + c.facts.forced + " wayland=" + std::to_string(c.facts.wayland) +
                                  " DISPLAY=" + std::to_string(c.facts.xDisplay) +
                                  " layer shell=" + std::to_string(c.facts.layerShell);
        // ASSERT stops the test before a missing route is dereferenced. The streamed error() is
        // evaluated only when the check fails, which is when there is an error to read.
        if (c.route) {
            ASSERT_TRUE(chosen) << named << ": " << chosen.error();
            EXPECT_EQ(*chosen, *c.route) << named;
        } else {
            ASSERT_FALSE(chosen) << named;
            // The text has to contain the words, not equal them, so the rest of the message can be
            // reworded freely.
            EXPECT_NE(chosen.error().find(c.refusalNames), std::string::npos) << named << ": " << chosen.error();
        }
    }
}

TEST(StageChoice, readsTheSessionFromItsEnvironment) {
    // Stands before the first setenv and lives to the end of the test. It lists every variable
    // changed below, so a further one needs its name added here.
    const test::SavedVariables saved{"KOBBLE_STAGE", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY"};

    // A session type of "wayland" counts even where WAYLAND_DISPLAY is not set, and an empty
    // variable counts as unset.
    ::setenv("KOBBLE_STAGE", "x11", 1);
    ::setenv("WAYLAND_DISPLAY", "", 1);
    ::setenv("XDG_SESSION_TYPE", "wayland", 1);
    ::setenv("DISPLAY", "", 1);
    SessionFacts facts = SessionFacts::fromEnvironment();
    EXPECT_EQ(facts.forced, "x11");
    EXPECT_TRUE(facts.wayland);
    EXPECT_FALSE(facts.xDisplay);

    ::unsetenv("KOBBLE_STAGE");
    ::setenv("WAYLAND_DISPLAY", "wayland-1", 1);
    ::setenv("XDG_SESSION_TYPE", "tty", 1);
    ::setenv("DISPLAY", ":7", 1);
    // WAYLAND_DISPLAY alone is enough too, against a session type of "tty".
    facts = SessionFacts::fromEnvironment();
    EXPECT_EQ(facts.forced, "");
    EXPECT_TRUE(facts.wayland);
    EXPECT_TRUE(facts.xDisplay);

    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("XDG_SESSION_TYPE", "x11", 1);
    // With both signs of Wayland gone the answer turns false, which also shows that each call
    // reads the environment afresh.
    EXPECT_FALSE(SessionFacts::fromEnvironment().wayland);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
