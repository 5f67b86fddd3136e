/*
 * Turns a pet's trait names into three rows by adding up fixed weights for each row and bounding
 * the sum, so the order of the traits makes no difference.
 */
#include "app/onboarding/Temperament.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

namespace {

struct Weights {
    std::string_view label;
    std::string_view colour;
    std::vector<std::pair<std::string_view, int>> traits;
};

int score(const Weights& weights, const std::vector<std::string>& traits) {
    int sum = 0;
    for (const std::string& trait : traits) {
        const auto found = std::ranges::find(weights.traits, trait, &std::pair<std::string_view, int>::first);
        // A trait the row does not weigh adds nothing, and one listed twice counts twice.
        if (found != weights.traits.end()) sum += found->second;
    }
    // The floor gives 1 to a row that no trait touches; the ceiling holds strong mixes, as loud,
    // sneaky and dramatic add up to 6 for Chaos and score 3.
    return std::clamp(sum, 1, 3);
}

} // namespace

std::array<Temperament::Row, 3> Temperament::of(const std::vector<std::string>& traits) {
    static const std::array<Weights, 3> table{
        Weights{content::LK("Grudges"),
                "#E5484D",
                {{"holdsGrudges", 3}, {"moody", 1}, {"proud", 1}, {"judgy", 1}}},
        Weights{content::LK("Jealousy"), "#8B4FD1", {{"jealous", 3}, {"anxious", 1}, {"loyal", 1}}},
        Weights{content::LK("Chaos"),
                "#F08A24",
                {{"loud", 2}, {"sneaky", 2}, {"playful", 1}, {"dramatic", 2}, {"competitive", 1}}},
    };
    std::array<Row, 3> rows;
    for (std::size_t i = 0; i < table.size(); ++i) rows[i] = {table[i].label, table[i].colour, score(table[i], traits)};
    return rows;
}

} // namespace kobble::app
