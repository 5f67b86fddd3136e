/*
 * Finds the motif for a team by searching its name for club words in a constant table, and reduces
 * a colour to one brightness figure. The two functions don't depend on each other and keep no
 * state between calls.
 */
#include "stage/scenes/matchday/ClubMotif.hpp"

#include "core/text/Folding.hpp"

#include <QColor>
#include <string>
#include <utility>

namespace kobble::stage {
namespace {

// In order: the first that a name contains wins, so a name with two clubs' words gets the
// earlier's motif.
constexpr std::array<std::pair<std::string_view, ClubMotif>, 30> kClubs{{
    {"arsenal", ClubMotif::cannon},         {"brighton", ClubMotif::seagulls},
    {"west ham", ClubMotif::bubbles},       {"bournemouth", ClubMotif::cherries},
    {"nottingham", ClubMotif::arrow},       {"forest", ClubMotif::arrow},
    {"manchester city", ClubMotif::blueMoon}, {"man city", ClubMotif::blueMoon},
    {"newcastle", ClubMotif::magpie},       {"fulham", ClubMotif::cottage},
    {"manchester united", ClubMotif::ship}, {"man united", ClubMotif::ship},
    {"man utd", ClubMotif::ship},           {"liverpool", ClubMotif::redBird},
    {"chelsea", ClubMotif::lion},           {"aston villa", ClubMotif::lion},
    {"tottenham", ClubMotif::cockerel},     {"spurs", ClubMotif::cockerel},
    {"everton", ClubMotif::tower},          {"crystal palace", ClubMotif::eagle},
    {"wolverhampton", ClubMotif::wolf},     {"wolves", ClubMotif::wolf},
    {"brentford", ClubMotif::bee},          {"leeds", ClubMotif::peacock},
    {"burnley", ClubMotif::claretBurst},    {"sunderland", ClubMotif::blackCat},
    {"hull", ClubMotif::tigerPaw},          {"coventry", ClubMotif::elephant},
    {"ipswich", ClubMotif::tractor},        {"leicester", ClubMotif::fox},
}};

} // namespace

std::optional<ClubMotif> clubMotifForTeam(std::string_view teamName) {
    // The table's words are lower case and find compares exactly, so the name is folded first.
    const std::string name = core::lowerCase(teamName, "");
    // A word may sit anywhere in the name: "Hull City" passes the earlier entries and stops at
    // "hull". An empty name contains none of them and falls through to nullopt.
    for (const auto& [club, motif] : kClubs)
        if (name.find(club) != std::string::npos) return motif;
    return std::nullopt;
}

double clubLuminance(const QColor& colour) {
    // An invalid colour gets the middle of the scale, neither black's 0 nor white's 1.
    if (!colour.isValid()) return 0.5;
    const QColor rgb = colour.toRgb();
    // The weights add up to 1, so white gives 1, black 0 and pure green 0.7152.
    return 0.2126 * rgb.redF() + 0.7152 * rgb.greenF() + 0.0722 * rgb.blueF();
}

} // namespace kobble::stage
