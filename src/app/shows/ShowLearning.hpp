#pragma once

#include "helpers/alerts/CardContent.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {
struct ShowOutcome;
}
namespace kobble::content {
struct ShowDefinition;
}

namespace kobble::app {

// What a learning show leaves behind: the quiz results the next quizzes lean on, and the card of
// what the household learned.
struct ShowLearning {
    using History = std::map<std::string, std::int64_t>;

    // The most the stored history may take; a record read with more keeps what fits.
    static constexpr std::size_t historyBytes = 64 * 1024;
    // A longer source name gives the card no tag.
    static constexpr std::int64_t tagCharacters = 16;
    static constexpr std::int64_t wrong = 0;
    static constexpr std::int64_t rightOrUnanswered = 2;

    // The quiz's results by "<show id>#<question>": for a finished show the questions it asked
    // (`picks`, negative entries skipped), for one cut short the questions answered. Nothing for a
    // show that is no quiz.
    static History results(const content::ShowDefinition& show, const brain::ShowOutcome& outcome,
                           const std::vector<int>& picks);
    // `history` with `results` written over it; a new key is left out once the history is full.
    static History remembered(History history, const History& results);
    // The stored size of a history: its keys and room for every value.
    static std::size_t storedBytes(const History& history);
    // The entries in order for as long as they fit in `historyBytes`.
    static History bounded(const History& history);

    // "What we learned: ...": the score when the user answered, the show's facts, "Read more" to
    // its source on the web, and "Got it".
    static helpers::CardContent learnedCard(const content::ShowDefinition& show, const brain::ShowOutcome& outcome);
    // The source's name upper-cased for the card's tag; none when it is longer than a tag holds.
    static std::optional<std::string> sourceTag(std::string_view name);
};

} // namespace kobble::app
