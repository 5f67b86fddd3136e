/*
 * Compares the measured size of the downloads folder with the user's choice and returns one
 * low-urgency alert with a card. The size, the 30-day wait and the user's presence are checked in
 * that order, and the wait starts anew only when all three let the alert through.
 */
#include "helpers/rules/device/DownloadsSizeRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {

constexpr double sizeQuietFor = 30 * 86400.0;

// Decimal gigabytes, as the choices say.
std::int64_t largeBytes(const std::string& choice) {
    if (choice == "5 GB") return 5'000'000'000;
    if (choice == "20 GB") return 20'000'000'000;
    if (choice == "50 GB") return 50'000'000'000;
    // Any choice not listed above counts as 10 GB.
    return 10'000'000'000;
}

} // namespace

std::vector<HelperAlert> DownloadsSizeRule::evaluate(const HelperContext& context) {
    const auto& size = context.snapshot.downloadsSize;
    if (!size || size->bytes < largeBytes(context.options.string("over"))) return {};
    // Exactly 30 days after the last alert is still quiet.
    if (told_ && context.now.since(*told_) <= sizeQuietFor) return {};
    // Away: the next pass with the user there tries again.
    if (!context.active(120)) return {};
    told_ = context.now;
    TextMap params{{"size", Format::bytes(size->bytes)}, {"files", digits(size->files)}};
    // The largest file is optional; without it the body below must use the text that doesn't name
    // one.
    if (size->largestName) {
        params["largest"] = *size->largestName;
        params["largestSize"] = Format::bytes(size->largestBytes);
    }
    CardContent card = context.card(params);
    card.title = content::L("Downloads is {size}", params);
    card.body = size->largestName ? content::L("{files, plural, one {# file} other {# files}} · biggest: {largest} ({largestSize})", params)
                                  : content::L("{files, plural, one {# file} other {# files}}", params);
    // The parameters are moved out only here, after the card and its texts have read them.
    return {context.alert("dlsize-" + context.dayKey(), Urgency::low, std::move(params), 21600, std::move(card))};
}

} // namespace kobble::helpers
