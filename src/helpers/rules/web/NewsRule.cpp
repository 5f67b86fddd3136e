/*
 * Queues headlines from feed events, newest first, and hands one out when the user can read and
 * the chosen pace permits. Collecting comes before those checks on each evaluation, so headlines
 * that arrive at a bad moment wait in the queue. Upsetting titles are filtered on entry, while the
 * pace is read from the options at the time of telling.
 */
#include "helpers/rules/web/NewsRule.hpp"

#include "content/text/ContentRules.hpp"
#include "content/text/UnicodeText.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/web/ReadingMoment.hpp"

#include <algorithm>
#include <memory>
#include <unicode/regex.h>

namespace kobble::helpers {

namespace {

struct NewsPace {
    double spacing; // least seconds between two headlines
    std::int64_t perDay;
};

// Spacing and daily limit work together: with "Every hour", the tenth and last headline of a day
// comes at least nine hours after the first. Any other text gets the slowest pace, three hours
// apart and four a day.
NewsPace newsPace(std::string_view often) {
    if (often == "Every hour") return {3600, 10};
    if (often == "As they come") return {900, 16};
    return {10800, 4};
}

// Built once; the pattern is fixed, so compiling it cannot fail.
const icu::RegexPattern& upsettingWords() {
    // The word boundaries at both ends make "war" match as a word but not inside "warm" or
    // "Warsaw". For the same reason each plural or verb form has to be listed to be found.
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        return std::unique_ptr<icu::RegexPattern>(icu::RegexPattern::compile(
            u"\\b(dead|death|deaths|die|dies|died|dying|kill|kills|killed|killing|murder|murdered|war|wars|"
            u"attack|attacks|shooting|shot|gunman|bomb|bombing|blast|explosion|missile|crash|disaster|"
            u"earthquake|flood|floods|wildfire|hurricane|terror|terrorist|hostage|abuse|assault|suicide|"
            u"funeral|injured|wounded|victim|victims|massacre|genocide|violence|stabbing|stabbed|fatal|"
            u"casualties|invasion|airstrike|famine|outbreak|epidemic|pandemic)\\b",
            UREGEX_CASE_INSENSITIVE, where, status));
    }();
    return *pattern;
}

} // namespace

bool NewsRule::upsetting(std::string_view title) {
    UErrorCode status = U_ZERO_ERROR;
    // Has to stay alive as long as the matcher, which reads from it without a copy.
    const icu::UnicodeString subject = content::unicode(title);
    const std::unique_ptr<icu::RegexMatcher> matcher(upsettingWords().matcher(subject, status));
    // If ICU reports an error, the title is not cleared by that; it still goes through the
    // banned-word check below.
    if (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status)) return true;
    // Brand violations are left out, because naming a brand does not make a headline upsetting.
    return std::ranges::any_of(content::ContentRules::bannedWords(title),
                               [](const auto& violation) { return violation.rule != "banned.brand"; });
}

void NewsRule::collect(const HelperContext& context) {
    // The option acts on headlines as they enter; turning it on later does not remove those
    // already queued.
    const bool gentle = context.options.boolean("gentle");
    for (const auto& event : context.events) {
        const auto* fresh = std::get_if<signals::event::Headlines>(&event);
        if (fresh == nullptr) continue;
        for (const signals::Headline& headline : fresh->items)
            if (!gentle || !upsetting(headline.title)) queue_.push_back(headline);
    }
    // Undated headlines count as the most distant past.
    std::ranges::stable_sort(queue_, std::greater<>{}, [](const signals::Headline& headline) {
        return headline.published.value_or(core::Date::fromSeconds(-1e300)).secondsSince1970;
    });
    // The order is newest first, so cutting the tail drops the oldest: of 35 headlines the 30
    // newest stay, and undated ones are the first to go.
    if (queue_.size() > queueLength) queue_.resize(queueLength);
}

std::vector<HelperAlert> NewsRule::evaluate(const HelperContext& context) {
    collect(context);
    if (!readingMoment(context) || queue_.empty()) return {};
    const NewsPace pace = newsPace(context.options.string("often"));
    if (!pace_.allows(context, pace.spacing, pace.perDay)) return {};

    // A copy, because the queue entry is erased before the card is built.
    const signals::Headline headline = queue_.front();
    queue_.erase(queue_.begin());
    pace_.told(context.now);
    CardContent card = context.card({{"title", headline.title}, {"source", headline.source}}, {{"open", headline.link}});
    card.title = headline.title;
    card.body = withAge(headline.source, headline.published, context.now);
    return {context.alert("news-" + headline.id, Urgency::low, {{"source", headline.source}}, 3600, card)};
}

} // namespace kobble::helpers
