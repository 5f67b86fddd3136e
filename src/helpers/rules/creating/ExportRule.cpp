/*
 * Makes an alert for each file reported ready in the folder whose extension is among the chosen
 * types. The decoded path serves both the type check and the alert's key.
 */
#include "helpers/rules/creating/ExportRule.hpp"

#include "core/text/Url.hpp"
#include "helpers/options/ExportTypes.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/TextCuts.hpp"

#include <algorithm>
#include <string_view>

namespace kobble::helpers {

namespace {

// The last path component's text after its last dot, lower case; none without a dot.
std::string pathExtension(std::string_view path) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the file
    // name.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    const auto dot = file.rfind('.');
    // A leading dot marks a hidden name, not an extension: ".profile" gives none, "a.tar.gz" gives
    // "gz".
    if (dot == std::string_view::npos || dot == 0) return {};
    return lowerText(file.substr(dot + 1));
}

} // namespace

std::vector<HelperAlert> ExportRule::evaluate(const HelperContext& context) {
    const auto* allowed = exportExtensions(context.options.string("types"));
    std::vector<HelperAlert> alerts;
    for (const auto& event : context.events) {
        const auto* ready = std::get_if<signals::event::FolderFileReady>(&event);
        if (ready == nullptr) continue;
        const std::string path = core::decodedPathOf(ready->url);
        // A null list means no filtering by type.
        if (allowed != nullptr && std::ranges::find(*allowed, pathExtension(path)) == allowed->end())
            continue;
        const TextMap params{{"fileName", ready->name}, {"size", Format::bytes(ready->bytes)}};
        // The key leaves out the size, so the same path keeps its key even if the file has grown.
        alerts.push_back(context.alert("export-" + path, {}, params, 3600,
                                       context.card(params, {{"open", ready->url}, {"reveal", ready->url}})));
    }
    return alerts;
}

} // namespace kobble::helpers
