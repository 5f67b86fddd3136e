/*
 * Reads and writes the followed teams, games and favourite as JSON text, and decides when the
 * favourite may change. The two lists share one pair of templates, where unreadable or oversized
 * text gives an empty list, while an unreadable favourite gives no value.
 */
#include "helpers/scores/FollowedTeams.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::helpers::FollowedTeam);
KOBBLE_CODEC_DEFINE(kobble::helpers::FollowedGame);
KOBBLE_CODEC_DEFINE(kobble::helpers::FeaturedGame);
KOBBLE_CODEC_DEFINE(kobble::helpers::FavoriteTeam);

namespace kobble::helpers {

namespace {

template <class T>
std::vector<T> listIn(std::string_view text) {
    // Checked before parsing, so an oversized text costs no decoding.
    if (text.size() > followsMaxBytes) return {};
    return core::decodeText<std::vector<T>>(text).value_or(std::vector<T>{});
}

template <class T>
std::string listText(const std::vector<T>& list) {
    return core::encodeText(list).value_or("[]");
}

} // namespace

std::vector<FollowedTeam> FollowedTeam::decode(std::string_view text) { return listIn<FollowedTeam>(text); }
std::string FollowedTeam::encode(const std::vector<FollowedTeam>& teams) { return listText(teams); }
std::vector<FollowedGame> FollowedGame::decode(std::string_view text) { return listIn<FollowedGame>(text); }
std::string FollowedGame::encode(const std::vector<FollowedGame>& games) { return listText(games); }

std::optional<FavoriteTeam> FavoriteTeam::decode(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    auto read = core::decodeText<FavoriteTeam>(*text);
    if (!read) return std::nullopt;
    return *std::move(read);
}

std::string FavoriteTeam::encoded() const { return core::encodeText(*this).value_or(""); }

// Chosen at 1000 and changed at 1300, a favourite keeps 1000 as its start, so repeated changes
// don't extend the ten free minutes: they end at 1600, and the next change is allowed from 605800.
FavoriteTeam::Verdict FavoriteTeam::change(const std::optional<FavoriteTeam>& current, const std::string& wished,
                                           core::Date now) {
    if (!current) return Change{wished, now.secondsSince1970};
    // Choosing the same team again keeps its start, so the week doesn't begin anew.
    if (wished == current->id) return Change{current->id, current->since};
    const double elapsed = now.secondsSince1970 - current->since;
    if (elapsed < changeOfMind) return Change{wished, current->since};
    if (elapsed >= wait) return Change{wished, now.secondsSince1970};
    return From{core::Date{current->since + wait}};
}

} // namespace kobble::helpers
