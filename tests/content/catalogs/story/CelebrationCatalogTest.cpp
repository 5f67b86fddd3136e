/*
 * Covers the celebration catalog from JSON to the choices made with it. The first tests read,
 * write and break the text; the later ones go through name normalising, team lookup, party choice
 * and rivalry, where lookup and rivalry compare names in the form made by key(). Expected results
 * are often pointers into the catalog under test, so they prove which entry was picked, even among
 * duplicates. The fixture therefore holds repeated ids, a shared team name, a party id without a
 * piece and a team with an empty id.
 */
#include "content/catalogs/story/CelebrationCatalog.hpp"

#include "core/fixtures/BrokenJson.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// Keys in write-back order (maps sorted by moment).
constexpr const char* kCelebrations = R"({
  "version": 2,
  "teams": [
    {"team": "riv", "name": "Riverside FC", "names": ["The Otters", "Riverside"], "do": "kneeSlide",
     "party": {"derby": "gone", "win": "conga"}, "rivals": ["Lakeside", "hilltop"]},
    {"team": "lake", "name": "Lakeside", "names": ["Lake Town"], "do": "motion:wave"},
    {"team": "hill", "names": ["Hill Top United", "The Otters"], "do": "robot", "party": {"streak": "march"}},
    {"team": "riv", "name": "Second Riverside", "do": "airplane"},
    {"team": "", "name": "", "do": "robot"}
  ],
  "parties": [
    {"id": "conga", "name": "Conga", "seconds": 20.5, "formation": "conga", "beat": "drums", "bpm": 120.5,
     "leader": {"prop": "drum", "wear": "crown"}, "followers": {"move": "hop", "prop": "flag"},
     "effects": [{"at": 0.5, "do": "confetti"}], "sign": {"text": "{tla} WINS", "at": 0.5},
     "taunt": false, "finale": "bow"},
    {"id": "march", "name": "March", "seconds": 12.5, "formation": "march"},
    {"id": "derbyParty", "name": "Derby", "seconds": 30.5, "formation": "wall"},
    {"id": "conga", "name": "Second conga", "seconds": 10.5, "formation": "lap"}
  ],
  "defaults": {"bigWin": "march", "derby": "derbyParty"}
})";

// Gives the tests a catalog by value. If decoding fails, the reason is recorded and an empty
// catalog is returned; it has no teams, so tests that index into it rely on the text being good.
CelebrationCatalog read(const std::string& text) {
    auto catalog = CelebrationCatalog::decode(text);
    EXPECT_TRUE(catalog) << catalog.error().describe();
    return catalog.value_or(CelebrationCatalog{});
}

TEST(CelebrationCatalog, ReadsAndWritesBack) {
    const auto catalog = read(kCelebrations);
    // Checked with ASSERT because the following lines index the teams directly.
    ASSERT_EQ(catalog.teams.size(), 5u);
    // "do" is a C++ keyword, so the JSON key of that name is held in a member called does.
    EXPECT_EQ(catalog.teams[1].does, "motion:wave");
    EXPECT_EQ(catalog.teams[1].party, std::nullopt);
    EXPECT_EQ(catalog.teams[2].name, std::nullopt);
    const auto& conga = catalog.parties->at(0);
    EXPECT_EQ(conga.effects, (std::vector<PartyPiece::Effect>{{0.5, "confetti"}}));
    // A false taunt is a present value. The second piece leaves the key out and must read as
    // nullopt, not as false.
    EXPECT_EQ(conga.taunt, false);
    const auto& march = catalog.parties->at(1);
    EXPECT_EQ(march.leader, std::nullopt);
    EXPECT_EQ(march.taunt, std::nullopt);
    EXPECT_EQ(core::encodeOrdered(catalog), core::OrderedJson::parse(kCelebrations));

    // Ordered JSON is used for the edits because it keeps the remaining keys in place; the final
    // comparison with the written catalog depends on that order.
    auto bare = core::OrderedJson::parse(kCelebrations);
    bare.erase("parties");
    bare["defaults"] = nullptr;
    const auto withoutParties = read(bare.dump());
    EXPECT_EQ(withoutParties.parties, std::nullopt);
    EXPECT_EQ(withoutParties.defaults, std::nullopt);
    // The input had "defaults" as null, which reads as absent and is not written back. The key is
    // removed from the expected value to match that output.
    bare.erase("defaults");
    EXPECT_EQ(core::encodeOrdered(withoutParties), bare);
}

TEST(CelebrationCatalog, BrokenFilesFailWholeWithThePath) {
    // Optional sections may be left out, but what they contain is still checked: "followers"
    // without "move" or an effect without "at" fails. The path runs down to the bad value, as in
    // parties[0].effects[0].at.
    const test::BrokenJsonCase cases[] = {
        {"no version", [](core::Json& j) { j.erase("version"); }, "version"},
        {"no teams", [](core::Json& j) { j.erase("teams"); }, "teams"},
        {"team without id", [](core::Json& j) { j["teams"][1].erase("team"); }, "teams[1].team"},
        {"team without do", [](core::Json& j) { j["teams"][0].erase("do"); }, "teams[0].do"},
        {"names as string", [](core::Json& j) { j["teams"][0]["names"] = "Riverside"; }, "teams[0].names"},
        {"party piece id as number", [](core::Json& j) { j["teams"][0]["party"]["win"] = 3; },
         "teams[0].party.win"},
        {"party as array", [](core::Json& j) { j["teams"][0]["party"] = core::Json::array(); },
         "teams[0].party"},
        {"rival as null", [](core::Json& j) { j["teams"][0]["rivals"][1] = nullptr; }, "teams[0].rivals[1]"},
        {"parties as object", [](core::Json& j) { j["parties"] = core::Json::object(); }, "parties"},
        {"piece without name", [](core::Json& j) { j["parties"][1].erase("name"); }, "parties[1].name"},
        {"seconds as text", [](core::Json& j) { j["parties"][0]["seconds"] = "20"; }, "parties[0].seconds"},
        {"piece without formation", [](core::Json& j) { j["parties"][2].erase("formation"); },
         "parties[2].formation"},
        {"bpm as text", [](core::Json& j) { j["parties"][0]["bpm"] = "fast"; }, "parties[0].bpm"},
        {"followers without move", [](core::Json& j) { j["parties"][0]["followers"].erase("move"); },
         "parties[0].followers.move"},
        {"leader prop as number", [](core::Json& j) { j["parties"][0]["leader"]["prop"] = 1; },
         "parties[0].leader.prop"},
        {"effect without at", [](core::Json& j) { j["parties"][0]["effects"][0].erase("at"); },
         "parties[0].effects[0].at"},
        {"effect without do", [](core::Json& j) { j["parties"][0]["effects"][0].erase("do"); },
         "parties[0].effects[0].do"},
        {"effects as object", [](core::Json& j) { j["parties"][0]["effects"] = core::Json::object(); },
         "parties[0].effects"},
        {"sign without text", [](core::Json& j) { j["parties"][0]["sign"].erase("text"); },
         "parties[0].sign.text"},
        {"taunt as text", [](core::Json& j) { j["parties"][0]["taunt"] = "yes"; }, "parties[0].taunt"},
        {"defaults as array", [](core::Json& j) { j["defaults"] = core::Json::array(); }, "defaults"},
    };
    test::expectEachBreakFails(core::Json::parse(kCelebrations), cases,
                               [](const std::string& text) { return CelebrationCatalog::decode(text); });
}

// Reading checks structure and types, not whether words or numbers make sense. An unknown move, an
// unknown formation, a length of 400 and an unknown moment that names a piece not in the list must
// all load.
TEST(CelebrationCatalog, OutOfVocabularyValuesStillLoad) {
    auto j = core::Json::parse(kCelebrations);
    j["teams"][0]["do"] = "backflip";
    j["parties"][0]["formation"] = "blob";
    j["parties"][0]["seconds"] = 400;
    j["teams"][0]["party"]["someday"] = "nothing";
    EXPECT_TRUE(CelebrationCatalog::decode(j.dump()));
}

// key() makes names comparable. Letter case, accents and separators are removed, and club words
// such as "FC", "Club" and "de" are dropped, so "Club de Riverside" gives "riverside". If nothing
// but such words is present they are kept: "FC Club" gives "fcclub", not an empty key.
TEST(CelebrationCatalog, KeyForms) {
    struct Case {
        const char* text;
        const char* key;
    };
    // "RIVERSIDE F C" keeps its letters because "F" and "C" are separate words, neither being the
    // club word "FC". Some literals are split in two since a hex escape takes in all hex digits
    // that follow: an "e" or "C" directly after the escape would become part of it.
    const Case cases[] = {
        {"Riverside FC", "riverside"},
        {"riverside", "riverside"},
        {"RIVERSIDE F C", "riversidefc"},
        {"\xC3\x85lborg", "alborg"},  // Å precomposed
        {"A\xCC\x8Alborg", "alborg"}, // A and a combining ring
        {"alborg", "alborg"},
        {"AFC", "afc"},
        {"FC Club", "fcclub"},
        {"Club de Riverside", "riverside"},
        {"Team 1899", "team1899"},
        {"Lake-Side", "lakeside"},
        {"Lake Side", "lakeside"},
        {"lakeside", "lakeside"},
        {"  Lake...Side!! ", "lakeside"},
        {" - -  ", ""},
        {"", ""},
        {"Stra\xC3\x9F"
         "e",
         "strasse"},                            // ß folds to ss
        {"\xC3\x89toile", "etoile"},            // É
        {"M\xC3\xBCnchen 1860", "munchen1860"}, // ü
        {"\xCE\xA3\xCE\xB9\xCE\xB3\xCE\xBC\xCE\xB1", "\xCF\x83\xCE\xB9\xCE\xB3\xCE\xBC\xCE\xB1"}, // Σιγμα
        {"Sport\xE2\x80\x94"
         "Club",
         "sport"}, // an em dash separates
    };
    for (const auto& c : cases)
        EXPECT_EQ(CelebrationCatalog::key(c.text), c.key) << c.text;
}

TEST(CelebrationCatalog, TeamLookups) {
    const auto catalog = read(kCelebrations);
    // The expected pointers refer to the elements of this list, so the catalog has to stay
    // unchanged and in scope for the whole test.
    const auto& teams = catalog.teams;
    struct Case {
        const char* name;
        const char* id;
        std::optional<std::string_view> teamName;
        // Compared by address. The two "riv" teams can be told apart this way, and a null pointer
        // stands for no match.
        const CelebrationCatalog::Team* expected;
    };
    // An exact id match anywhere in the list comes before names: "hill" with the name "Riverside"
    // gives the third team, although the first has that name. Names are compared by key form, and
    // the earliest team wins, as with "the otters", held by the first and third teams. An empty
    // key form finds nothing, even though the last team's name is empty too.
    const Case cases[] = {
        {"identifier", "lake", std::nullopt, &teams[1]},
        {"first of two identifiers", "riv", std::nullopt, &teams[0]},
        {"identifier wins over an earlier name", "hill", "Riverside", &teams[2]},
        {"identifier is exact", "Lake", std::nullopt, nullptr},
        {"unknown identifier without a name", "nope", std::nullopt, nullptr},
        {"by usual name in key form", "nope", "LAKESIDE", &teams[1]},
        {"by a further name", "nope", "lake town", &teams[1]},
        {"by a name with club words", "nope", "Hill Top United FC", &teams[2]},
        {"earliest team wins among name matches", "nope", "the otters", &teams[0]},
        {"the identifier is no candidate", "nope", "hill", nullptr},
        {"empty key form matches nothing", "nope", " - ", nullptr},
        {"empty name matches nothing", "nope", "", nullptr},
        {"the empty identifier matches exactly", "", std::nullopt, &teams[4]},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalog.team(c.id, c.teamName), c.expected) << c.name;

    // This lookup goes by id. "riv" takes the first such team, so the answer is "kneeSlide" and
    // not "airplane"; the name "Riverside" finds nothing.
    EXPECT_EQ(catalog.celebration("riv"), "kneeSlide");
    EXPECT_EQ(catalog.celebration("lake"), "motion:wave");
    EXPECT_EQ(catalog.celebration("Riverside"), std::nullopt);
    EXPECT_EQ(catalog.celebration("nope"), std::nullopt);
}

TEST(CelebrationCatalog, PartyChoiceFollowsTheFallbackChains) {
    const auto catalog = read(kCelebrations);
    // Pieces are expected by position: 0 is the first conga, 1 the march and 2 the derby party.
    const auto& pieces = *catalog.parties;
    const auto* riverside = &catalog.teams[0]; // win: conga, derby: gone (no such piece)
    const auto* lakeside = &catalog.teams[1];  // no party map
    const auto* hill = &catalog.teams[2];      // streak: march
    struct Case {
        const char* name;
        const CelebrationCatalog::Team* team;
        const char* moment;
        const PartyPiece* expected;
    };
    // The team's map is tried along the whole chain before the defaults. For Riverside's derby,
    // "gone" names no piece, "bigWin" is not set and "win" gives the conga, so the default derby
    // party is not reached. Lakeside has no map: its streak goes through the defaults, skips the
    // unset "streak" and finds the march under "bigWin". For Hill's comeback the chain is just
    // comeback and win, so the default for "bigWin" is not used.
    const Case cases[] = {
        {"team's own win", riverside, "win", &pieces[0]},
        {"derby runs the team's chain before the defaults", riverside, "derby", &pieces[0]},
        {"big win falls back to the team's win", riverside, "bigWin", &pieces[0]},
        {"comeback falls back to win", riverside, "comeback", &pieces[0]},
        {"team without a map uses the defaults", lakeside, "derby", &pieces[2]},
        {"defaults along the chain", lakeside, "streak", &pieces[1]},
        {"nothing for win anywhere", lakeside, "win", nullptr},
        {"no team uses the defaults", nullptr, "bigWin", &pieces[1]},
        {"team's streak", hill, "streak", &pieces[1]},
        {"team without win falls to defaults", hill, "derby", &pieces[2]},
        {"comeback never tries big win", hill, "comeback", nullptr},
        {"another moment consults only its own key", riverside, "party", nullptr},
        {"moments are exact", riverside, "Win", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalog.party(c.team, c.moment), c.expected) << c.name;

    // A moment outside the five is tried as its own key, team first.
    auto custom = catalog;
    // The edits go to a copy, which has its own teams and pieces. Expected addresses below are
    // therefore taken from custom and not from the earlier pieces.
    custom.teams[0].party->emplace("party", "march");
    custom.defaults->emplace("party", "derbyParty");
    EXPECT_EQ(custom.party(&custom.teams[0], "party"), &custom.parties->at(1));
    // Lakeside has no map of its own, so the same moment leads to the default, the derby party,
    // instead of Riverside's march.
    EXPECT_EQ(custom.party(&custom.teams[1], "party"), &custom.parties->at(2));

    // With one argument the lookup is by piece id: exact, and the first of the two "conga" pieces
    // wins.
    EXPECT_EQ(catalog.party("conga"), &pieces[0]);
    EXPECT_EQ(catalog.party("Conga"), nullptr);

    auto noPieces = catalog;
    // The team maps and defaults still name piece ids, but there is no list left to find them in.
    // Each of the five moments must then give a null pointer, with or without a team.
    noPieces.parties.reset();
    EXPECT_EQ(noPieces.party("conga"), nullptr);
    for (const char* moment : {"win", "bigWin", "derby", "comeback", "streak"}) {
        EXPECT_EQ(noPieces.party(&noPieces.teams[0], moment), nullptr) << moment;
        EXPECT_EQ(noPieces.party(nullptr, moment), nullptr) << moment;
    }
}

TEST(CelebrationCatalog, FallbackChains) {
    using Chain = std::vector<std::string_view>;
    // Copies the chain into a vector so it can be compared as a whole, order included; order
    // decides which moment is tried first.
    const auto chain = [](std::string_view moment) {
        const auto keys = CelebrationCatalog::fallback(moment);
        return Chain(keys.begin(), keys.end());
    };
    EXPECT_EQ(chain("win"), (Chain{"win"}));
    EXPECT_EQ(chain("bigWin"), (Chain{"bigWin", "win"}));
    // Derby and streak pass through "bigWin" before "win", while "comeback" goes straight to
    // "win".
    EXPECT_EQ(chain("derby"), (Chain{"derby", "bigWin", "win"}));
    EXPECT_EQ(chain("comeback"), (Chain{"comeback", "win"}));
    EXPECT_EQ(chain("streak"), (Chain{"streak", "bigWin", "win"}));
    // An unlisted moment has an empty chain. Trying such a moment under its own key, as the party
    // test expects, is thus not something this list provides.
    EXPECT_EQ(chain("party"), Chain{});
}

TEST(CelebrationCatalog, Rivals) {
    auto catalog = read(kCelebrations);
    // The team with the empty id is copied before it is removed, since pop_back destroys the
    // element. It is put back for a separate check below; left in place, it would be found for any
    // other side.
    const auto emptyIDTeam = catalog.teams.back();
    catalog.teams.pop_back();
    // Taken after the removal and used with this catalog alone. The copies made below have their
    // own teams, so their checks pass the address of a team in the copy.
    const auto* riverside = &catalog.teams[0]; // rivals: Lakeside, hilltop
    struct Case {
        const char* other;
        const CelebrationCatalog::Team* team;
        bool rival;
    };
    // A side is a rival if its own key form matches an entry, or if the team found by that name
    // has a matching name. "Hilltop" matches an entry directly although no team has that name.
    // "Lake Town" leads to the team named "Lakeside", which is listed. "Hill Top United" becomes
    // "hilltopunited", which differs from "hilltop", and "lake" is an id, not a name.
    const Case cases[] = {
        {"Lakeside", riverside, true},
        {"LAKESIDE FC", riverside, true},
        {"Lake-Side", riverside, true},
        // Found by a further name; its usual name is the rival entry.
        {"Lake Town", riverside, true},
        // Found by name, and one of its names has the rival's key form.
        {"Hill Top United", riverside, false},
        {"Hilltop", riverside, true},
        {"Riverside", riverside, false},
        {"lake", riverside, false},
        {"", riverside, false},
        {"Riverside", &catalog.teams[1], false}, // no rivals
        {"Lakeside", nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalog.isRival(c.other, c.team), c.rival) << c.other;

    // The other side is looked up with the empty identifier, so a team whose identifier is
    // empty is always the one found.
    auto withEmptyID = catalog;
    withEmptyID.teams.push_back(emptyIDTeam);
    // "Lake Town" was a rival above, but now the lookup ends at the team with the empty id and
    // does not get to Lakeside by its further name.
    EXPECT_FALSE(withEmptyID.isRival("Lake Town", &withEmptyID.teams[0]));
    // Still a rival, because "Lakeside FC" has the key form of the entry "Lakeside" and needs no
    // team lookup.
    EXPECT_TRUE(withEmptyID.isRival("Lakeside FC", &withEmptyID.teams[0]));

    // A rival found by name whose further names hold the rival's key form.
    auto withNames = catalog;
    // "Hill-Top" has the key form "hilltop", equal to the rival entry. This added name alone turns
    // "Hill Top United" from no rival, as in the table, into one.
    withNames.teams[2].names->push_back("Hill-Top");
    EXPECT_TRUE(withNames.isRival("Hill Top United", &withNames.teams[0]));
    // An empty rivals list is like none.
    withNames.teams[0].rivals = std::vector<std::string>{};
    // "Lakeside" was a rival while the list had entries, so clearing the list is what changes the
    // answer.
    EXPECT_FALSE(withNames.isRival("Lakeside", &withNames.teams[0]));
}

} // namespace
} // namespace kobble::content
