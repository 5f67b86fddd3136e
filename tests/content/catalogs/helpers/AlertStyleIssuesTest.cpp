/*
 * Pins the messages that AlertStyleCatalog::issues() returns: their exact text, which values raise
 * them and in what order. The tests build styles in code with style(), whose defaults raise
 * nothing, then spoil one or more fields and compare the whole list, so an extra message fails a
 * test just as a missing one does. issuesOf() supplies the surroundings: the known helpers, the
 * known line keys and a motion catalog that holds only hop.
 */
#include "content/catalogs/helpers/AlertStyleCatalog.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using Strings = std::vector<std::string>;

AlertStyleCatalog::Style style(std::string id, Strings helpers) {
    AlertStyleCatalog::Style s;
    s.id = std::move(id);
    s.helpers = std::move(helpers);
    // Both letter cases are accepted in a hex colour, and cheer is a known reaction, so these
    // defaults raise no message.
    s.accent = "#A1b2C3";
    s.tint = "#000000";
    s.ink = "#FFFFFF";
    s.reaction = "cheer";
    return s;
}

MotionCatalog motions() {
    Motion hop;
    hop.id = "hop";
    MotionCatalog catalog;
    catalog.motions.push_back(hop);
    return catalog;
}

// The helper set is sorted, so messages about helpers without a style come out in alphabetical
// order whatever order a test lists them in. A variant whose condition is a line key, such as
// helper.water.late, needs that key in lineKeys or a missing pool is reported.
Strings issuesOf(std::vector<AlertStyleCatalog::Style> styles, const std::set<std::string>& helpers,
                 const std::set<std::string>& lineKeys = {}) {
    AlertStyleCatalog catalog;
    catalog.styles = std::move(styles);
    return catalog.issues(helpers, lineKeys, motions());
}

TEST(AlertStyleIssues, ASoundFileHasNone) {
    auto a = style("a", {"water"});
    a.reaction = "motion:hop";
    a.label = "Sixteen letters!";
    a.sign = "";
    // The second condition has a colon and is not looked up among the line keys, so nopool needs
    // no entry there.
    a.variants = {{.when = "helper.water.late", .reaction = "statusBoard", .sign = "late"},
                  {.when = "nopool:value", .accent = "#abcdef"}};
    EXPECT_EQ(issuesOf({a}, {"water"}, {"helper.water.late"}), Strings{});
    EXPECT_EQ(issuesOf({}, {}), Strings{});
}

TEST(AlertStyleIssues, HelpersListedTwiceUnknownOrMissing) {
    // The style named first in a duplicate message is the last one that listed the helper: water
    // is taken by first, then by second, so third is reported with second and not with first.
    const auto messages = issuesOf({style("first", {"water", "ghost", "water"}), style("second", {"water"}),
                                    style("third", {"water", "tea"})},
                                   {"zinc", "water", "tea", "apple", "meeting"});
    EXPECT_EQ(messages, (Strings{
                            "alerts.json first: unknown helper ghost",
                            "alerts.json: water is in both first and first",
                            "alerts.json: water is in both first and second",
                            "alerts.json: water is in both second and third",
                            "alerts.json: helper apple has no alert style",
                            "alerts.json: helper meeting has no alert style",
                            "alerts.json: helper zinc has no alert style",
                        }));
}

TEST(AlertStyleIssues, WithNoKnownHelpersEveryListedOneIsUnknown) {
    // An empty set doesn't switch the check off. Unknown helpers follow the order of the style's
    // list.
    EXPECT_EQ(issuesOf({style("a", {"water", "tea"})}, {}),
              (Strings{"alerts.json a: unknown helper water", "alerts.json a: unknown helper tea"}));
}

TEST(AlertStyleIssues, Reactions) {
    struct Case {
        const char* reaction;
        bool valid;
    };
    // The motion: prefix chooses where a name is looked up: hop is known only with it and cheer
    // only without it. Both compare with case.
    const Case cases[] = {
        {"cheer", true},  {"statusBoard", true},   {"motion:hop", true},
        {"Cheer", false}, {"motion:Hop", false},   {"motion:", false},
        {"hop", false},   {"motion:cheer", false}, {"", false},
    };
    for (const auto& c : cases) {
        auto s = style("a", {"water"});
        s.reaction = c.reaction;
        const Strings expected =
            c.valid ? Strings{} : Strings{std::string("alerts.json a: unknown reaction ") + c.reaction};
        EXPECT_EQ(issuesOf({s}, {"water"}), expected) << c.reaction;
    }
}

TEST(AlertStyleIssues, Colours) {
    struct Case {
        const char* colour;
        bool valid;
    };
    // The whole text must be # and six hex digits, so a trailing newline or a leading space fails
    // too.
    const Case cases[] = {
        {"#a1B2c3", true},  {"#FFF", false},      {"A1B2C3", false}, {"#A1B2C3D", false},
        {"#GGGGGG", false}, {"#A1B2C3\n", false}, {"", false},       {" #A1B2C3", false},
    };
    for (const auto& c : cases) {
        auto s = style("a", {"water"});
        s.tint = c.colour;
        const Strings expected =
            c.valid ? Strings{} : Strings{std::string("alerts.json a: color ") + c.colour};
        EXPECT_EQ(issuesOf({s}, {"water"}), expected) << c.colour;
    }
}

TEST(AlertStyleIssues, ShortTexts) {
    struct Case {
        const char* name;
        std::string label;
        Strings expected;
    };
    // Length counts characters as a reader sees them: 14 letters, a flag of two code points and an
    // e with a combining accent make 16, though they are 18 code points and 25 bytes.
    const Case cases[] = {
        {"sixteen characters", "abcdefghijklmnop", {}},
        {"sixteen with a flag and an accent", "abcdefghijklmn\U0001F1EF\U0001F1F5e\u0301", {}},
        {"seventeen characters",
         "abcdefghijklmnopq",
         {"alerts.json a: \"abcdefghijklmnopq\" is over 16 characters"}},
        {"empty", "", {}},
        {"banned word", "slack time", {"alerts.json a: banned.brand: slack"}},
        {"too long and banned, length first",
         "go check slack now",
         {"alerts.json a: \"go check slack now\" is over 16 characters",
          "alerts.json a: banned.brand: slack"}},
    };
    for (const auto& c : cases) {
        auto s = style("a", {"water"});
        s.label = c.label;
        EXPECT_EQ(issuesOf({s}, {"water"}), c.expected) << c.name;
        // Cleared so that the sign is the only source of messages; label and sign give the same
        // messages for the same text.
        s.label.reset();
        s.sign = c.label;
        EXPECT_EQ(issuesOf({s}, {"water"}), c.expected) << c.name << " on the sign";
    }
}

TEST(AlertStyleIssues, EveryMessageInItsFixedOrder) {
    auto a = style("a", {"water", "ghost"});
    a.reaction = "dance";
    a.accent = "red";
    a.tint = "blue";
    a.ink = "green";
    a.label = "a very long label here";
    a.sign = "kiss";
    a.icon = "not checked at all, however long";
    // Only the first variant has faults. The second's condition has a colon and the third's is a
    // known line key, so neither raises a pool message, and empty texts raise none.
    a.variants = {
        {.when = "helper.missing",
         .accent = "#12",
         .tint = "#34",
         .ink = "#56",
         .icon = "also not checked",
         .label = "label of a variant",
         .reaction = "motion:gone",
         .sign = "zombie"},
        {.when = "mode:fast", .reaction = "sip"},
        {.when = "helper.water", .label = "", .sign = ""},
    };
    auto b = style("b", {"water"});
    b.reaction = "yawn";

    // Messages about a style come first, its own fields before its variants, then helpers listed
    // twice, then helpers with no style. The icons appear nowhere, and b adds nothing of its own
    // because yawn is known.
    EXPECT_EQ(issuesOf({a, b}, {"water", "tea"}, {"helper.water"}),
              (Strings{
                  "alerts.json a: unknown helper ghost",
                  "alerts.json a: unknown reaction dance",
                  "alerts.json a: color red",
                  "alerts.json a: color blue",
                  "alerts.json a: color green",
                  "alerts.json a: \"a very long label here\" is over 16 characters",
                  "alerts.json a: banned.romance: kiss",
                  "alerts.json a helper.missing: no line pool helper.missing",
                  "alerts.json a helper.missing: unknown reaction motion:gone",
                  "alerts.json a helper.missing: color #12",
                  "alerts.json a helper.missing: color #34",
                  "alerts.json a helper.missing: color #56",
                  "alerts.json a helper.missing: \"label of a variant\" is over 16 characters",
                  "alerts.json a helper.missing: banned.death: zombie",
                  "alerts.json: water is in both a and b",
                  "alerts.json: helper tea has no alert style",
              }));
}

} // namespace
} // namespace kobble::content
