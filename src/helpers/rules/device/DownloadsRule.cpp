/*
 * Filters the pass's finished downloads by the user's minimum size and returns one alert for each
 * that is left, with a card whose open and reveal actions both point at the file.
 */
#include "helpers/rules/device/DownloadsRule.hpp"

#include "core/text/Url.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> DownloadsRule::evaluate(const HelperContext& context) {
    // A size that is not a finite number lets nothing through.
    const auto minSize = context.options.bytes("minSize");
    if (!minSize) return {};
    std::vector<HelperAlert> alerts;
    for (const auto& event : context.events) {
        const auto* done = std::get_if<signals::event::DownloadFinished>(&event);
        // A download of exactly the minimum size passes.
        if (done == nullptr || done->bytes < *minSize) continue;
        const TextMap params{{"fileName", done->name}, {"size", Format::bytes(done->bytes)}};
        // The key comes from the path alone, so fetching to the same path again repeats it.
        alerts.push_back(context.alert("dl-" + core::decodedPathOf(done->url), {}, params,
                                       1800,
                                       context.card(params, {{"open", done->url}, {"reveal", done->url}})));
    }
    return alerts;
}

} // namespace kobble::helpers
