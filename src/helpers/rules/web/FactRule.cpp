/*
 * Shows one fact or tip at a time, spaced by the chosen interval and held back until the user is
 * free to read. A due time and the set of texts already shown carry over between evaluations. The
 * due time is settled first, then a fact is drawn from those not yet shown, and the card is worded
 * by topic and by whether the text is a tip.
 */
#include "helpers/rules/web/FactRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/web/ReadingMoment.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

using Fact = HelperState::FactItem;

double factInterval(std::string_view often) {
    if (often == "1 a day") return 28800; // a day at the desktop, not a calendar day
    if (often == "Every 2 hours") return 7200;
    return 10800;
}

std::vector<const Fact*> factsOf(const HelperContext& context, const std::vector<std::string>& topics,
                                 const std::set<std::string, std::less<>>& leaveOut) {
    std::vector<const Fact*> facts;
    for (const Fact& fact : context.state.facts)
        if (std::ranges::find(topics, fact.topic) != topics.end() && !leaveOut.contains(fact.text)) facts.push_back(&fact);
    return facts;
}

// Accepts the English prefix as well as the localized one, so a fact text left in English is still
// recognised under another language.
bool isTip(std::string_view text) {
    return text.starts_with("Tip: ") || text.starts_with(content::L("Tip: "));
}

// A tip's text after its first colon and the spaces that follow it.
std::string tipBody(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return {};
    text.remove_prefix(colon + 1);
    // If nothing but spaces follows the colon, the search yields npos; the minimum turns that into
    // the length, which gives an empty text where substr would otherwise throw.
    return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

} // namespace

std::vector<HelperAlert> FactRule::evaluate(const HelperContext& context) {
    if (!readingMoment(context)) return {};
    // The first reading moment only starts the clock: the first fact comes 20 minutes later at the
    // earliest.
    if (!next_) {
        next_ = context.now.adding(1200);
        return {};
    }
    if (context.now.since(*next_) < 0) return {};
    // Counted from now and not from the missed due time, so a long absence does not release
    // several facts in a row.
    next_ = context.now.adding(factInterval(context.options.string("often")));

    const std::vector<std::string> topics = context.options.list("topics");
    std::vector<const Fact*> candidates = factsOf(context, topics, shown_);
    // Every fact of the topics has been shown, so a new round starts with all of them, including
    // the one shown last.
    if (candidates.empty()) {
        shown_.clear();
        candidates = factsOf(context, topics, shown_);
    }
    if (candidates.empty()) return {};
    // The remainder keeps the index in range: a draw of 17 among 5 candidates picks index 2. The
    // list is known not to be empty here.
    const Fact& fact = *candidates[context.draw % candidates.size()];
    shown_.insert(fact.text);

    const bool tip = isTip(fact.text);
    CardContent card = context.card({{"fact", fact.text}});
    card.title = fact.topic == "Mac tips" ? content::L("Computer tip") : tip ? content::L("Tip") : content::L("Did you know?");
    card.body = tip ? tipBody(fact.text) : fact.text;
    return {context.alert("fact-" + secondsStamp(context.now), Urgency::low, {{"topic", fact.topic}}, 1800, card)};
}

} // namespace kobble::helpers
