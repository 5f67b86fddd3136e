#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::helpers {

// What happened in a followed game, as the scenes play it; the rule's "kickoff", "secondHalf"
// and any kind it may add later play as a kick-off.
enum class ScoreMomentKind { goal, final, kickoff, halftime, card };

// The one reading of a score alert's parameters, which the scores rule writes and the score
// scene, bug, team look, party and table card read. The parameters come from a feed of the
// outside, so every text is bounded: one that is too long reads as absent.
class ScoreAlertParams {
public:
    using Params = std::map<std::string, std::string>;

    static constexpr std::size_t maxScoreline = 64; // bytes
    static constexpr std::size_t maxDigits = 3;     // of one number in the scoreline
    static constexpr std::size_t maxText = 256;     // bytes of any other parameter
    static constexpr std::int64_t maxPoints = 100;
    static constexpr std::int64_t maxGoals = 999;

    // None without "kind" or "scoreline", or with a scoreline longer than a game's.
    static std::optional<ScoreAlertParams> read(const Params& params);

    const std::string& kind() const { return kind_; }
    ScoreMomentKind momentKind() const;
    const std::string& scoreline() const { return scoreline_; }
    // "home" or "away"; empty when neither, whatever else was written.
    const std::string& yours() const { return yours_; }
    const std::string& side() const { return side_; }
    // The side that is not the user's: "away" when "yours" is "home", else "home".
    std::string rival() const { return yours_ == "home" ? "away" : "home"; }
    // "soccer" when absent.
    const std::string& sport() const { return sport_; }
    bool soccer() const { return sport_ == "soccer"; }
    // 1 when absent, unreadable or beyond the points one score is worth.
    int points() const { return points_; }

    // A parameter within the bounds; none when absent or too long.
    std::optional<std::string> text(std::string_view key) const;
    // A name to draw: as plain text, its control characters gone.
    std::optional<std::string> name(std::string_view key) const;
    // The parameter whose key is the value of `key` followed by `suffix`: with "yours" = "home",
    // of("yours", "ID") is the value under "homeID". None when `key`'s value is no side.
    std::optional<std::string> of(std::string_view key, std::string_view suffix) const;
    bool flag(std::string_view key) const { return text(key) == "true"; }
    // "homeScore" or "awayScore" as a whole number, none when it does not read as one.
    std::optional<int> goals(std::string_view key) const;
    // The numbers of the scoreline in order, cut at every character that is not a digit; a run
    // longer than a score's is no number.
    std::vector<int> scorelineNumbers() const;

    // A team's abbreviation as the island and the bug show it: its first four characters, upper
    // case in the user's language.
    static std::string abbreviation(std::string_view tla, std::string_view language);

    // Whether the text is "#RRGGBB".
    static bool isColor(std::string_view text);
    // The primary and secondary of "kit:#RRGGBB:#RRGGBB"; none for any other text.
    static std::optional<std::pair<std::string, std::string>> kitColors(std::string_view kit);

private:
    ScoreAlertParams() = default;

    Params params_;
    std::string kind_;
    std::string scoreline_;
    std::string yours_;
    std::string side_;
    std::string sport_ = "soccer";
    int points_ = 1;
};

} // namespace kobble::helpers
