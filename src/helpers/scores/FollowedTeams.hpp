#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the user follows in the scores helper's options: the teams ("teams"), single games
// ("games", also "skipped") and one favourite team ("favorite"), each kept as JSON text.
namespace kobble::helpers {

// The most an option of follows holds: a longer text reads as no list, and no edit writes one.
inline constexpr std::size_t followsMaxBytes = 64 * 1024;

struct FollowedTeam {
    std::string id; // the team's id in the scores feed
    std::string tla;
    std::string name;
    std::string league; // the league it was chosen from
    std::optional<std::string> colors; // as the service describes them: "Red / White"
    std::optional<std::vector<std::string>> zida; // the pets that cheer for it, as UUID texts

    bool operator==(const FollowedTeam&) const = default;

    // The list in the text; empty when the text is not a list of teams (one bad team empties it)
    // or is longer than an option of follows holds.
    static std::vector<FollowedTeam> decode(std::string_view text);
    // "[]" when the list cannot be written.
    static std::string encode(const std::vector<FollowedTeam>& teams);

    template <class Self = FollowedTeam>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("tla", &Self::tla),
                            core::field("name", &Self::name), core::field("league", &Self::league),
                            core::field("colors", &Self::colors), core::field("zida", &Self::zida));
    }
};

struct FollowedGame {
    static constexpr double currentFor = 108'000; // 30 hours after kick-off

    std::string id;
    std::string league;
    std::string title;
    double start = 0; // kick-off, seconds since 1970
    std::optional<bool> picked; // picked by hand; absent for a featured follow

    bool operator==(const FollowedGame&) const = default;

    // Kicked off less than 30 hours ago, or not yet.
    bool isCurrent(core::Date now) const { return start > now.secondsSince1970 - currentFor; }

    static std::vector<FollowedGame> decode(std::string_view text);
    static std::string encode(const std::vector<FollowedGame>& games);

    template <class Self = FollowedGame>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("league", &Self::league),
                            core::field("title", &Self::title), core::field("start", &Self::start),
                            core::field("picked", &Self::picked));
    }
};

// A game the scores service offers to follow.
struct FeaturedGame {
    std::string id;
    std::string league;
    std::string title;
    double start = 0;

    bool operator==(const FeaturedGame&) const = default;

    template <class Self = FeaturedGame>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("league", &Self::league),
                            core::field("title", &Self::title), core::field("start", &Self::start));
    }
};

// The one favourite team. A change of mind within ten minutes of choosing is free; after that
// the favourite stays for a week.
struct FavoriteTeam {
    static constexpr double changeOfMind = 600;
    static constexpr double wait = 604'800;

    std::string id;
    double since = 0; // when this favourite counts as chosen, seconds since 1970

    // The change is allowed: the record to store.
    struct Change {
        std::string id;
        double since = 0;
        bool operator==(const Change&) const = default;
    };
    // Not yet: allowed from this date on.
    struct From {
        core::Date date;
        bool operator==(const From&) const = default;
    };
    using Verdict = std::variant<Change, From>;

    bool operator==(const FavoriteTeam&) const = default;

    static std::optional<FavoriteTeam> decode(const std::optional<std::string>& text);
    // Empty when the record cannot be written.
    std::string encoded() const;
    static Verdict change(const std::optional<FavoriteTeam>& current, const std::string& wished, core::Date now);

    template <class Self = FavoriteTeam>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("since", &Self::since));
    }
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::FollowedTeam);
KOBBLE_CODEC(kobble::helpers::FollowedGame);
KOBBLE_CODEC(kobble::helpers::FeaturedGame);
KOBBLE_CODEC(kobble::helpers::FavoriteTeam);
