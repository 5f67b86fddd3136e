/*
 * Checks the league picker's model: which sections it lists, which of them are open, what a search
 * finds and which league Return picks. The fixture fills a world with a small list of leagues, and
 * the tests then ask the model with a query, the selected code and the ids of the opened sections.
 * The answer is a map holding the sections, whether a search is on and the row to scroll to. One
 * helper flattens the sections into a line of text, so order, counts and visible rows are compared
 * at once.
 */
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/fixtures/SportsWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using helpers::ScoreLeague;

// The league picker over a list of the service's shape: two popular leagues, one of them also in
// its region, a cup whose country differs from its region, and a league with no region.
struct LeaguePicker : ::testing::Test {
    test::SportsWorld world;
    // Refers into the world above it, so it must stay declared after it: members are initialised
    // in the order of their declaration.
    SportsModel& sports = world.sports;

    explicit LeaguePicker(std::vector<ScoreLeague> leagues = {
                              {.code = "PL", .name = "Premier League", .sport = "soccer", .featured = true, .region = "England", .country = "England"},
                              {.code = "NBA", .name = "NBA", .sport = "basketball", .featured = true, .region = "United States", .country = "United States"},
                              {.code = "ELC", .name = "Championship", .sport = "soccer", .region = "England", .country = "England"},
                              {.code = "FAC", .name = "FA Cup", .sport = "soccer", .region = "European cups", .country = "England"},
                              {.code = "XYZ", .name = "Island League", .sport = "soccer"},
                          }) {
        // The list goes into the store before the refresh, so that the leagues are there when the
        // catalog is read again.
        world.rig.store(leagues);
        world.rig.scores.refreshScoreCatalog();
    }
    // "id(count):code,code" per section, the rows only of open ones.
    std::string sections(const QString& query, const QString& selected, const QStringList& opened) const {
        std::string text;
        for (const QVariant& entry : sports.leagues(query, selected, opened)["sections"].toList()) {
            const QVariantMap section = entry.toMap();
            text += (text.empty() ? "" : " ") + section["id"].toString().toStdString() + "(" +
                    std::to_string(section["count"].toInt()) + ")";
            // A closed section still has its count but an empty list of rows, and so gets no
            // colon: "Other(1)" closed, "Other(1):XYZ" open.
            QStringList codes;
            for (const QVariant& row : section["leagues"].toList()) codes.push_back(row.toMap()["code"].toString());
            if (!codes.isEmpty()) text += ":" + codes.join(",").toStdString();
        }
        return text;
    }
};

TEST_F(LeaguePicker, OpensThePopularSectionAndTheSelectedLeaguesRegion) {
    EXPECT_EQ(sports.openedAtFirst("ELC"), (QStringList{"popular", "England"}));
    EXPECT_EQ(sports.openedAtFirst("missing"), QStringList{"popular"}) << "a code not in the list opens only the popular";
    // PL is listed and counted twice, under popular and under England. The regions do not follow
    // the stored list, where NBA comes before FAC: European cups stand before United States. The
    // league without a region falls under Other, at the end.
    EXPECT_EQ(sections("", "ELC", sports.openedAtFirst("ELC")),
              "popular(2):PL,NBA England(2):PL,ELC European cups(1) United States(1) Other(1)");
    // The target is written as section and code, because the code alone would fit two rows.
    EXPECT_EQ(sports.leagues("", "PL", {})["scrollTo"].toString(), "England/PL") << "the row in its region, not the popular one";
    EXPECT_EQ(sports.leagues("", "missing", {})["scrollTo"].toString(), "");
}

// A section's hint counts its leagues in the language's forms: the cups hold one.
TEST_F(LeaguePicker, EachSectionsHintCountsItsLeagues) {
    const struct {
        const char* language;
        const char* hints;
    } cases[] = {
        {"en", "popular: 2 leagues, England: 2 leagues, European cups: 1 league, United States: 1 league, Other: 1 league"},
        {"ru", "popular: 2 лиги, England: 2 лиги, European cups: 1 лига, United States: 1 лига, Other: 1 лига"},
    };
    for (const auto& c : cases) {
        const content::test::ShippedLanguage shown(c.language);
        std::string hints;
        // No section is opened here, so the hint's number cannot depend on the rows being shown.
        for (const QVariant& entry : sports.leagues("", "PL", {})["sections"].toList()) {
            const QVariantMap section = entry.toMap();
            hints += (hints.empty() ? "" : ", ") + section["id"].toString().toStdString() + ": " +
                     section["hint"].toString().toStdString();
        }
        EXPECT_EQ(hints, c.hints) << c.language;
    }
}

TEST_F(LeaguePicker, SearchingOpensEveryMatchAndSpacesAreNoSearch) {
    const QVariantMap searching = sports.leagues("england", "PL", {});
    EXPECT_TRUE(searching["searching"].toBool());
    // FAC is found by its country, as neither its name nor its region holds the word. Rows appear
    // although no section was passed as opened.
    EXPECT_EQ(sections("england", "PL", {}), "England(2):PL,ELC European cups(1):FAC") << "no popular group while searching";
    const QVariantMap spaces = sports.leagues(" \t ", "PL", {});
    EXPECT_FALSE(spaces["searching"].toBool());
    // With blanks only, the opened sections count again, so just Other shows its row.
    EXPECT_EQ(sections(" \t ", "PL", {"Other"}), "popular(2) England(2) European cups(1) United States(1) Other(1):XYZ");
    EXPECT_EQ(sports.firstLeague("  "), "PL") << "Return picks the first popular league";
    EXPECT_EQ(sports.firstLeague("cup"), "FAC");
    EXPECT_EQ(sports.firstLeague("nothing like it"), "");
    EXPECT_TRUE(sports.leagues("nothing like it", "PL", {})["sections"].toList().isEmpty());
    // "cup" and 61 spaces make exactly 64 characters, so the words behind them are cut off and the
    // trimmed rest is "cup". Read in full, the text would match no league.
    const QString longer = "cup" + QString(61, ' ') + "nothing like it";
    EXPECT_EQ(sports.firstLeague(longer), "FAC") << "a search reads the first 64 characters typed";
}

TEST_F(LeaguePicker, ACountryNamedLikeItsRegionIsNotRepeated) {
    // Opens just the section asked for and looks the code up there, since PL exists in two. If
    // nothing fits, the map is empty and its fields read as blank or false.
    const auto row = [&](const QString& section, const QString& code) {
        for (const QVariant& entry : sports.leagues("", "PL", {section})["sections"].toList())
            for (const QVariant& r : entry.toMap()["leagues"].toList())
                if (entry.toMap()["id"] == section && r.toMap()["code"] == code) return r.toMap();
        return QVariantMap{};
    };
    // PL has England as both region and country, so the subtitle stays blank; FAC sits under
    // European cups, where its country adds something.
    EXPECT_EQ(row("England", "PL")["subtitle"].toString(), "");
    EXPECT_EQ(row("European cups", "FAC")["subtitle"].toString(), "England");
    EXPECT_TRUE(row("England", "PL")["selected"].toBool());
    EXPECT_TRUE(row("popular", "PL")["selected"].toBool()) << "checked in both places";
    EXPECT_EQ(row("popular", "NBA")["symbol"].toString(), "basketball.fill");
}

struct NoLeagues : LeaguePicker {
    // The explicit empty list takes the place of the default argument, so the same setup runs with
    // no leagues.
    NoLeagues() : LeaguePicker({}) {}
};

TEST_F(NoLeagues, AnEmptyListOpensNothingAndPicksNothing) {
    // With leagues present, an unknown code still opens the popular section; with none there is no
    // such section to open.
    EXPECT_TRUE(sports.openedAtFirst("PL").isEmpty());
    EXPECT_TRUE(sports.leagues("", "PL", {})["sections"].toList().isEmpty());
    EXPECT_EQ(sports.firstLeague(""), "");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
