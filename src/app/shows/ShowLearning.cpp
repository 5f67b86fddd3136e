/*
 * Records how quiz questions went and builds the card shown after a show. results() turns one
 * outcome into history entries, and remembered() merges such entries into a stored history without
 * letting new ones exceed a byte budget. storedBytes() is the shared measure for that budget, also
 * used by bounded() to cut down a history that is too large.
 */
#include "app/shows/ShowLearning.hpp"

#include "brain/mind/reports/ShowOutcome.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "helpers/options/TextCuts.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

using content::L;

// A value, its quotes, colon and comma take at most this much beside the key.
constexpr std::size_t valueBytes = 24;

} // namespace

// A finished show records each question picked, an unfinished one only those answered. With picks
// 4, -1 and 7 and a wrong answer to 4, a finished quiz stores 4 as wrong and 7 as
// rightOrUnanswered; an unfinished one stores 4 alone.
ShowLearning::History ShowLearning::results(const content::ShowDefinition& show, const brain::ShowOutcome& outcome,
                                            const std::vector<int>& picks) {
    if (show.piece != "quiz") return {};
    // Gives the reference below a lasting empty map to bind to when the outcome has no answers.
    static const std::map<int, bool> none;
    const std::map<int, bool>& answers = outcome.answers ? *outcome.answers : none;
    std::vector<int> asked;
    if (outcome.finished) {
        std::ranges::copy_if(picks, std::back_inserter(asked), [](int pick) { return pick >= 0; });
    } else {
        for (const auto& [question, right] : answers) asked.push_back(question);
    }
    History found;
    for (const int question : asked) {
        const auto answer = answers.find(question);
        found[show.id + "#" + std::to_string(question)] =
            answer != answers.end() && !answer->second ? wrong : rightOrUnanswered;
    }
    return found;
}

// A known key is updated even when the budget is full, since its counted size stays the same. A
// new key that doesn't fit is skipped without ending the loop, so a shorter one after it may still
// get in.
ShowLearning::History ShowLearning::remembered(History history, const History& results) {
    std::size_t bytes = storedBytes(history);
    for (const auto& [key, value] : results) {
        if (const auto known = history.find(key); known != history.end()) {
            known->second = value;
        } else if (bytes + key.size() + valueBytes <= historyBytes) {
            history.emplace(key, value);
            bytes += key.size() + valueBytes;
        }
    }
    return history;
}

// An upper estimate, not the exact size: a key of 6 bytes counts as 30.
std::size_t ShowLearning::storedBytes(const History& history) {
    std::size_t bytes = 0;
    for (const auto& [key, value] : history) bytes += key.size() + valueBytes;
    return bytes;
}

// An oversized history is rebuilt from empty, so what stays depends on iteration order and fit,
// not on age.
ShowLearning::History ShowLearning::bounded(const History& history) {
    if (storedBytes(history) <= historyBytes) return history;
    return remembered({}, history);
}

// A name that is too long gives no tag instead of a shortened one. Length is counted in graphemes,
// so a letter with a combining accent counts once.
std::optional<std::string> ShowLearning::sourceTag(std::string_view name) {
    if (name.empty() || core::graphemeCount(name, tagCharacters + 1) > tagCharacters) return std::nullopt;
    return helpers::upperText(name);
}

helpers::CardContent ShowLearning::learnedCard(const content::ShowDefinition& show, const brain::ShowOutcome& outcome) {
    std::vector<std::string> lines;
    // The total is the number of answers given, not of questions asked: two right out of three
    // answered reads "You got 2 of 3."
    if (outcome.answers && !outcome.answers->empty()) {
        const auto right = std::ranges::count_if(*outcome.answers, [](const auto& answer) { return answer.second; });
        lines.push_back(L("You got {right} of {total}.", {{"right", content::LN(right)},
                                                           {"total", content::LN(outcome.answers->size())}}));
    }
    for (const std::string& fact : show.learned()) lines.push_back("\u2022 " + L(fact));
    std::string body;
    for (const std::string& line : lines) body += (body.empty() ? "" : "\n") + line;

    helpers::CardContent card{.title = L("What we learned: {show}", {{"show", L(show.name)}}), .body = std::move(body)};
    // Only a web page is offered to read more; the desktop opens nothing else either.
    const auto source = show.sourceURL();
    // URL schemes ignore case, so "HTTPS" must match too. Without a source the scheme is empty and
    // no link is added.
    const std::string scheme = source ? helpers::lowerText(source->scheme()) : std::string();
    if (scheme == "https" || scheme == "http")
        card.actions.push_back({.id = "openLink", .label = L("Read more"), .url = source->text()});
    card.actions.push_back({.id = "learnDone", .label = L("Got it")});
    // The translated name is what gets measured, as a translation may be longer than the original.
    if (const auto name = show.sourceName()) card.tag = sourceTag(L(*name));
    return card;
}

} // namespace kobble::app
