/*
 * Pins the exact wording and order of the messages from CelebrationCatalog::issues and
 * PartyPiece::issues. Catalogs and pieces are built in memory by small helpers, so no JSON is
 * read. The catalog tests also pass a MotionCatalog, against which "motion:" routines are
 * resolved, while the piece tests alter a sound piece and call issues() on it directly, where
 * messages carry no file or piece prefix. Whole lists are compared, so an extra, dropped or
 * reordered message fails.
 */
#include "content/catalogs/story/CelebrationCatalog.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using Messages = std::vector<std::string>;

// Sets only the id of each motion and keeps the given order. The ids come in by value so that each
// can be moved into its motion.
MotionCatalog motionsWith(std::vector<std::string> ids) {
    MotionCatalog catalog;
    for (auto& id : ids) {
        Motion motion;
        motion.id = std::move(id);
        catalog.motions.push_back(std::move(motion));
    }
    return catalog;
}

// The defaults give a piece with no issues: 20 seconds lies within 8…40 and "conga" is a known
// formation. Tests rely on this, so that a message can only come from what they change.
PartyPiece piece(std::string id, double seconds = 20, std::string formation = "conga") {
    PartyPiece p;
    p.id = std::move(id);
    p.name = "Piece";
    p.seconds = seconds;
    p.formation = std::move(formation);
    return p;
}

// With no third argument the team has no party map at all, and only its id and routine can raise
// messages.
CelebrationCatalog::Team team(std::string id, std::string does,
                              std::optional<PartyMap> party = std::nullopt) {
    CelebrationCatalog::Team t;
    t.team = std::move(id);
    t.does = std::move(does);
    t.party = std::move(party);
    return t;
}

TEST(CelebrationIssues, ACleanCatalogHasNone) {
    CelebrationCatalog catalog;
    // Two moments may share one piece, and "motion:wave" passes only because the motion catalog
    // handed to issues() below holds "wave".
    catalog.teams = {team("riv", "kneeSlide", PartyMap{{"win", "conga"}, {"derby", "conga"}}),
                     team("lake", "motion:wave")};
    auto full = piece("conga");
    full.beat = "drums";
    full.bpm = 120;
    full.leader = PartyPiece::Leader{"drum", "crown"};
    full.followers = PartyPiece::Followers{"hop", "foamFinger"};
    // Times 0 and 1 are the two ends of the accepted range, both included.
    full.effects = std::vector<PartyPiece::Effect>{{0, "confetti"}, {1, "fireworks"}};
    full.sign = PartyPiece::Sign{"{tla} {score}", 0.5};
    full.taunt = true;
    full.finale = "pileUp";
    catalog.parties = std::vector<PartyPiece>{full};
    catalog.defaults = PartyMap{{"streak", "conga"}};
    EXPECT_EQ(catalog.issues(motionsWith({"wave"})), Messages{});

    // Without parties and party maps there is nothing about pieces to say.
    CelebrationCatalog bare;
    bare.teams = {team("riv", "robot")};
    EXPECT_EQ(bare.issues(MotionCatalog{}), Messages{});
}

// Within a team the order is duplicate id, routine, then party map; defaults follow the teams.
// Each repeat after the first is reported, so three "riv" teams give two messages. The "motion:"
// prefix is case-sensitive: "Motion:wave" is an unknown routine although "wave" exists. A bare
// "motion:" looks up an empty id, hence the message ending in a space. An unknown moment doesn't
// stop the piece check: "party" mapped to "gone" yields both messages.
TEST(CelebrationIssues, TeamMessages) {
    CelebrationCatalog catalog;
    catalog.teams = {
        team("riv", "kneeSlide"),
        team("riv", "motion:"),
        team("riv", "Motion:wave"),
        team("lake", "motion:spin", PartyMap{{"party", "gone"}, {"win", "conga"}, {"bigWin", "nope"}}),
    };
    catalog.parties = std::vector<PartyPiece>{piece("conga")};
    catalog.defaults = PartyMap{{"derby", "missing"}, {"someday", "conga"}, {"win", "conga"}};
    // The extra parentheses around the list are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(catalog.issues(motionsWith({"wave"})),
              (Messages{
                  "celebrations.json: team riv is listed twice",
                  "celebrations.json: team riv names missing motion ",
                  "celebrations.json: team riv is listed twice",
                  "celebrations.json: team riv has unknown routine Motion:wave",
                  "celebrations.json: team lake names missing motion spin",
                  // Map entries in moment order.
                  "celebrations.json: team lake names missing party piece nope",
                  "celebrations.json: team lake has unknown moment party",
                  "celebrations.json: team lake names missing party piece gone",
                  "celebrations.json: defaults names missing party piece missing",
                  "celebrations.json: defaults has unknown moment someday",
              }));

    // The empty motion id is looked up like any other.
    CelebrationCatalog emptyMotion;
    emptyMotion.teams = {team("riv", "motion:")};
    EXPECT_EQ(emptyMotion.issues(motionsWith({""})), Messages{});
}

TEST(CelebrationIssues, PieceMessagesComeLastWithTheirPrefix) {
    CelebrationCatalog catalog;
    catalog.teams = {team("riv", "dab")};
    // The first "conga" is too short at 7.5 seconds and the second is sound, so the range message
    // belongs to the first and the duplicate message to the second. A repeated id doesn't hide the
    // issues of either piece.
    catalog.parties = std::vector<PartyPiece>{piece("conga", 7.5), piece("conga"), piece("wall", 20, "blob")};
    EXPECT_EQ(catalog.issues(MotionCatalog{}),
              (Messages{
                  "celebrations.json: team riv has unknown routine dab",
                  "celebrations.json: party piece conga: seconds must be 8\u202640",
                  "celebrations.json: party piece conga is listed twice",
                  "celebrations.json: party piece wall: unknown formation blob",
              }));
}

TEST(CelebrationIssues, PieceRanges) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(PartyPiece&);
        Messages messages;
    };
    const Case cases[] = {
        {"8 seconds", [](PartyPiece& p) { p.seconds = 8; }, {}},
        {"40 seconds", [](PartyPiece& p) { p.seconds = 40; }, {}},
        {"7.5 seconds", [](PartyPiece& p) { p.seconds = 7.5; }, {"seconds must be 8\u202640"}},
        {"40.01 seconds", [](PartyPiece& p) { p.seconds = 40.01; }, {"seconds must be 8\u202640"}},
        {"bpm 60", [](PartyPiece& p) { p.bpm = 60; }, {}},
        {"bpm 180", [](PartyPiece& p) { p.bpm = 180; }, {}},
        {"bpm 59", [](PartyPiece& p) { p.bpm = 59; }, {"bpm must be 60\u2026180"}},
        {"bpm 180.5", [](PartyPiece& p) { p.bpm = 180.5; }, {"bpm must be 60\u2026180"}},
        {"effect at 0 and 1",
         [](PartyPiece& p) {
             p.effects = std::vector<PartyPiece::Effect>{{0, "foam"}, {1, "flash"}};
         },
         {}},
        {"effect at 1.2",
         [](PartyPiece& p) {
             p.effects = std::vector<PartyPiece::Effect>{{1.2, "foam"}};
         },
         {"effect at must be 0\u20261"}},
        {"effect at -0.1",
         [](PartyPiece& p) {
             p.effects = std::vector<PartyPiece::Effect>{{-0.1, "foam"}};
         },
         {"effect at must be 0\u20261"}},
        {"effects alternate kind and time",
         [](PartyPiece& p) {
             // Each effect is checked for kind, then time, before the next one: 1.5 "glitter"
             // gives two messages, 0.5 "foam" none, 2 "smoke" two more. Grouping all kinds before
             // all times would break this order.
             p.effects = std::vector<PartyPiece::Effect>{{1.5, "glitter"}, {0.5, "foam"}, {2, "smoke"}};
         },
         {"unknown effect glitter", "effect at must be 0\u20261", "unknown effect smoke",
          "effect at must be 0\u20261"}},
        {"no effects", [](PartyPiece& p) { p.effects = std::vector<PartyPiece::Effect>{}; }, {}},
    };
    for (const auto& c : cases) {
        // A new piece for each case keeps one change from leaking into the next.
        auto p = piece("p");
        c.change(p);
        EXPECT_EQ(p.issues(), c.messages) << c.name;
    }
}

TEST(CelebrationIssues, PieceVocabularies) {
    struct Case {
        const char* name;
        void (*change)(PartyPiece&);
        Messages messages;
    };
    // Words match by exact case: "Drums" fails here while "drums" passes in the clean catalog.
    // Optional parts left unset are skipped, so an empty leader has no issues.
    const Case cases[] = {
        {"beat", [](PartyPiece& p) { p.beat = "Drums"; }, {"unknown beat Drums"}},
        {"leader with nothing", [](PartyPiece& p) { p.leader = PartyPiece::Leader{}; }, {}},
        {"leader prop",
         [](PartyPiece& p) {
             p.leader = PartyPiece::Leader{"balloon", std::nullopt};
         },
         {"unknown leader prop balloon"}},
        {"leader wear",
         [](PartyPiece& p) {
             p.leader = PartyPiece::Leader{std::nullopt, "hat"};
         },
         {"unknown wear hat"}},
        {"followers without prop", [](PartyPiece& p) { p.followers = PartyPiece::Followers{"sway"}; }, {}},
        {"followers move",
         [](PartyPiece& p) { p.followers = PartyPiece::Followers{"moonwalk"}; },
         {"unknown move moonwalk"}},
        {"follower prop",
         [](PartyPiece& p) {
             // Leaders and followers have separate prop lists: "drum" is accepted for a leader but
             // not for a follower.
             p.followers = PartyPiece::Followers{"hop", "drum"};
         },
         {"unknown follower prop drum"}},
        {"finale", [](PartyPiece& p) { p.finale = "encore"; }, {"unknown finale encore"}},
        {"all in order",
         [](PartyPiece& p) {
             // Breaks every check at once to pin their full order, from seconds to the sign. The
             // sign fills in to 5 × 3 letters plus 4 spaces, 19 characters, yet the message quotes
             // the unfilled text.
             p.seconds = 50;
             p.formation = "line";
             p.beat = "banjo";
             p.bpm = 200;
             p.leader = PartyPiece::Leader{"cake", "cape"};
             p.followers = PartyPiece::Followers{"slide", "cake"};
             p.effects = std::vector<PartyPiece::Effect>{{3, "smoke"}};
             p.finale = "fade";
             p.sign = PartyPiece::Sign{"{tla} {tla} {tla} {tla} {tla}"};
         },
         {"seconds must be 8\u202640", "unknown formation line", "unknown beat banjo",
          "bpm must be 60\u2026180", "unknown leader prop cake", "unknown wear cape", "unknown move slide",
          "unknown follower prop cake", "unknown effect smoke", "effect at must be 0\u20261",
          "unknown finale fade", "sign \"{tla} {tla} {tla} {tla} {tla}\" is longer than 16 characters"}},
    };
    for (const auto& c : cases) {
        auto p = piece("p");
        c.change(p);
        EXPECT_EQ(p.issues(), c.messages) << c.name;
    }
}

TEST(CelebrationIssues, SignLengthCountsTheFilledInText) {
    struct Case {
        const char* text;
        bool tooLong;
    };
    // Each placeholder counts as three characters: "{tla} GOALSS {score}" is 20 as written but
    // 3+1+6+1+3 = 14 filled in, so it passes. Characters are what a reader sees, not bytes or code
    // points: sixteen accented e's built with a combining mark are 48 bytes and 32 code points but
    // still 16. Those literals are split after each accent because a hex escape swallows any hex
    // digits after it, and "\x81e" would read as one escape.
    const Case cases[] = {
        {"{tla} GOALS {score}", false},                       // "ABC GOALS 3–0": 13
        {"{tla} GOALSS {score}", false},                      // 14
        {"{tla} GOALSS GOALSS {score}", true},                // 21
        {"ABCDEFGHIJKLMNOP", false},                          // 16
        {"ABCDEFGHIJKLMNOPQ", true},                          // 17
        {"{score}{score}{score}{score}{score}{score}", true}, // 18
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         false}, // sixteen é: 32 bytes, 16 characters
        {"e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81",
         false}, // sixteen e with a combining accent
        {"{tla", false},
    };
    for (const auto& c : cases) {
        auto p = piece("p");
        p.sign = PartyPiece::Sign{c.text};
        const auto expected =
            c.tooLong ? Messages{"sign \"" + std::string(c.text) + "\" is longer than 16 characters"}
                      : Messages{};
        EXPECT_EQ(p.issues(), expected) << c.text;
    }
}

TEST(CelebrationIssues, SignBannedWordsFollowTheLength) {
    auto p = piece("p");
    // Filled in, this is 11 characters, so only the banned word is reported.
    p.sign = PartyPiece::Sign{"go vote {tla}"};
    EXPECT_EQ(p.issues(), Messages{"sign: banned.politics: vote"});
    // At 26 characters the sign is too long as well, which shows that the length message doesn't
    // end the checks.
    p.sign = PartyPiece::Sign{"please go and vote for {tla}"};
    EXPECT_EQ(p.issues(), (Messages{"sign \"please go and vote for {tla}\" is longer than 16 characters",
                                    "sign: banned.politics: vote"}));
}

} // namespace
} // namespace kobble::content
