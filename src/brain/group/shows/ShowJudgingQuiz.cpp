// Judging the quiz and charades: who buzzes in, how far each climbs the question ladder, the
// survey's numbers and the card guesses.
#include "brain/group/shows/ShowJudge.hpp"

#include "brain/pets/Pet.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobble::brain::shows {
namespace {

// How many questions each rung offers. Index 0 belongs to level 1, so a full ladder holds at most
// 4 + 4 + 2 = 10 questions and a short one 3 + 2 + 1 = 6.
struct Rungs {
    std::size_t sizes[3];
};

constexpr Rungs kShortLadder{{3, 2, 1}};
constexpr Rungs kFullLadder{{4, 4, 2}};

// A whole number read from a question field; none when absent, not a number or out of range.
std::optional<int> wholeField(const content::JSONValue::Object& question, const std::string& key) {
    const auto found = question.find(key);
    if (found == question.end()) return std::nullopt;
    const std::optional<double> value = found->second.doubleValue();
    // Checked before the cast, because converting a double that does not fit an int is undefined
    // behaviour.
    if (!value || !std::isfinite(*value) || std::abs(*value) > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(std::trunc(*value));
}

// Keeps the fraction that wholeField cuts off. A level of 1.5 is placed on rung 1 by climb but
// gets the 0.6 chance here, since rightChance matches 1 and 2 exactly. A missing or non-numeric
// level counts as 1.
double realLevel(const content::JSONValue::Object& question) {
    const auto found = question.find("level");
    const std::optional<double> value = found == question.end() ? std::nullopt : found->second.doubleValue();
    return value.value_or(1);
}

double rightChance(double level) {
    if (level == 1) return 0.95;
    if (level == 2) return 0.82;
    return 0.6;
}

} // namespace

void Judge::quiz() {
    const std::string variant = plan_.show.variant.value_or("");
    if (variant == "ladder") ladder();
    else if (variant == "survey") survey();
    else if (variant == "cards") cards();
    else if (variant == "spelling") buzzerRounds("words", plan_.full ? 9 : 6);
    else buzzerRounds("sounds", plan_.full ? 13 : 7);
}

void Judge::buzzerRounds(std::string_view key, std::size_t count) {
    pickItems(key, count);
    std::vector<std::pair<int, double>> weights;
    // The base of 1 keeps a contestant with neither trait in the draw. The first of each pair is
    // the position in contestants, which the rounds below use to find the pet.
    for (std::size_t i = 0; i < plan_.contestants.size(); ++i)
        weights.emplace_back(static_cast<int>(i), 1 + traitCount(plan_.contestants[i], {"curious", "competitive"}));
    std::map<core::Uuid, int> tally;
    for (std::size_t round = 0; round < plan_.picks.size(); ++round) {
        const std::optional<int> buzzed = rng_.weighted(weights);
        // A round in which nobody is drawn still adds a roll, 0, but credits no one in the tally.
        plan_.rolls.push_back(buzzed.value_or(0));
        if (buzzed) ++tally[plan_.contestants[static_cast<std::size_t>(*buzzed)]];
    }
    tallyWinner(tally);
}

void Judge::charades() {
    if (const std::size_t n = items("words"); n > 0) {
        std::vector<int> words = shuffledIndexes(n);
        // The minimum stops resize from growing the list: with 3 words in a short show, a size of
        // 4 would append a second index 0.
        words.resize(std::min<std::size_t>(plan_.full ? 7 : 4, n));
        plan_.picks = std::move(words);
    }
    // At least 1, so the remainder below never divides by zero. Without contestants each roll is 0
    // and the bounds check leaves the tally empty.
    const std::size_t guessers = std::max<std::size_t>(1, plan_.contestants.size());
    std::map<core::Uuid, int> tally;
    for (std::size_t word = 0; word < plan_.picks.size(); ++word) {
        const auto guesser = static_cast<std::size_t>(rng_.next32() % guessers);
        plan_.rolls.push_back(static_cast<int>(guesser));
        if (guesser < plan_.contestants.size()) ++tally[plan_.contestants[guesser]];
    }
    tallyWinner(tally);
}

// Takes the next questions of each rung's level from the order, so none is asked twice.
std::vector<int> Judge::climb(std::vector<int>& order) const {
    const auto questions = plan_.show.objects("questions");
    const Rungs& rungs = plan_.full ? kFullLadder : kShortLadder;
    std::vector<int> ladder;
    // Each rung scans the remaining order from its start, so earlier entries go first; a rung with
    // too few questions simply stays short. Short example: order 0 to 5 with levels 2, 1, 1, 3, 1,
    // 1 gives the ladder 1, 2, 4, 0, 3 and leaves 5 for the next climber.
    for (int rung = 1; rung <= 3; ++rung) {
        std::size_t taken = 0;
        for (auto it = order.begin(); it != order.end() && taken < rungs.sizes[rung - 1];) {
            if (wholeField(questions[static_cast<std::size_t>(*it)], "level").value_or(1) != rung) {
                ++it;
                continue;
            }
            ladder.push_back(*it);
            // The erase returns the following element, so the iterator must not be advanced as
            // well.
            it = order.erase(it);
            ++taken;
        }
    }
    return ladder;
}

// The first contestant climbs; one who slips in the lower half hands the rest to the second.
void Judge::ladder() {
    const auto questions = plan_.show.objects("questions");
    std::vector<int> order = shuffledIndexes(questions.size());
    const auto priority = [&](int i) {
        const auto found = plan_.facts.learnPriority.find(plan_.show.id + "#" + std::to_string(i));
        return found == plan_.facts.learnPriority.end() ? 1 : found->second;
    };
    // Lower values come first, and a question without an entry counts as 1. The sort must be
    // stable, or questions of equal priority would lose their shuffled order.
    std::ranges::stable_sort(order, {}, priority);

    for (std::size_t k = 0; k < plan_.contestants.size(); ++k) {
        const std::vector<int> ladder = climb(order);
        // With no questions left to ask, the climber wins unopposed; this also covers a second
        // climber who finds the order used up.
        if (ladder.empty()) {
            plan_.winners = {plan_.contestants[k]};
            return;
        }
        std::optional<std::size_t> slipped;
        for (std::size_t j = 0; j < ladder.size() && !slipped; ++j) {
            const auto& question = questions[static_cast<std::size_t>(ladder[j])];
            const int right = wholeField(question, "right").value_or(0);
            const bool correct = rng_.unit() < rightChance(realLevel(question));
            plan_.picks.push_back(ladder[j]);
            // A wrong answer never lands on the right option while right is 0 to 3: the offset is
            // 1, 2 or 3 modulo 4. With right = 2 and a remainder of 1, the roll is (2 + 1 + 1) % 4
            // = 0. The extra draw happens only on a wrong answer.
            plan_.rolls.push_back(correct ? right : (right + 1 + static_cast<int>(rng_.next32() % 3)) % 4);
            if (!correct) slipped = j;
        }
        if (!slipped) {
            plan_.winners = {plan_.contestants[k]};
            return;
        }
        // On a ladder of 6, a slip at index 0, 1 or 2 hands over and one at 3 or later ends the
        // quiz without a winner. A ladder of one question never hands over, as 1 / 2 is 0. The
        // second climber's slip is final.
        if (k >= 1 || *slipped >= ladder.size() / 2 || plan_.contestants.size() < 2) return;
        // The -1 in both lists separates the first climber's answers from the second's.
        plan_.picks.push_back(-1);
        plan_.rolls.push_back(-1);
    }
}

void Judge::survey() {
    pickItems("boards", plan_.full ? 5 : 3);
    // Must be empty before the teams roll, because the position of the best roll is used as the
    // team's index below.
    plan_.rolls.clear();
    for (std::size_t t = 0; t < plan_.teams.size(); ++t) plan_.rolls.push_back(static_cast<int>(rng_.next32() % 101));
    if (plan_.rolls.empty()) return;
    const auto best = std::ranges::max_element(plan_.rolls); // the first of equals
    plan_.winners = plan_.teams[static_cast<std::size_t>(best - plan_.rolls.begin())];
}

void Judge::cards() {
    plan_.rolls.clear();
    for (int card = 0; card < (plan_.full ? 19 : 11); ++card) plan_.rolls.push_back(static_cast<int>(rng_.next32() % 13) + 1);
    int wrong = 0;
    // Stops at the third wrong guess, so picks may get fewer entries than the limit. Here they
    // hold 1 for right and 0 for wrong, not list positions.
    for (int guess = 0; guess < (plan_.full ? 18 : 10) && wrong < 3; ++guess) {
        const bool right = rng_.unit() < 0.78;
        plan_.picks.push_back(right ? 1 : 0);
        if (!right) ++wrong;
    }
    if (wrong < 3 && !plan_.contestants.empty()) plan_.winners = {plan_.contestants.front()};
}

} // namespace kobble::brain::shows
