/*
 * Makes the short texts shown for held things: names cut to a number of visible characters, and
 * video lengths as clock text. Names are first put on one line by HeldProp::oneLine, then measured
 * and cut by grapheme, so no visible character is split.
 */
#include "stage/held/carry/HeldName.hpp"

#include "content/text/TextMeasure.hpp"
#include "stage/held/carry/HeldProp.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace kobble::stage {

namespace {

// The text after its first `count` characters.
std::string_view afterGraphemes(std::string_view text, std::int64_t count) {
    // The size of the prefix is in bytes, which turns a character count into a place to cut.
    return text.substr(content::firstGraphemes(text, count).size());
}

} // namespace

std::string HeldName::shorten(std::string_view name, int limit) {
    const std::string s = HeldProp::oneLine(name);
    const std::int64_t length = content::graphemeCount(s);
    // A limit of 2 or less returns the whole line uncut.
    if (limit <= 2 || length <= limit) return s;
    std::string_view base = s;
    std::string_view extension;
    // A dot at the very start marks a hidden file's name, not an extension.
    if (const auto dot = s.rfind('.'); dot != std::string::npos && dot > 0) {
        const std::string_view x = std::string_view(s).substr(dot);
        const auto characters = content::graphemeCount(x);
        // The count includes the dot, so an extension has one to eight characters. The space test
        // keeps a sentence such as "Dr. Smith" from being split at its dot.
        if (characters >= 2 && characters <= 9 && x.find(' ') == std::string_view::npos) {
            extension = x;
            base = std::string_view(s).substr(0, dot);
        }
    }
    // Room is what remains for the base name after the extension and the "…". With limit 12,
    // "quarterly-report.pdf" has room 7 and tail 2, giving "quart…rt.pdf", exactly 12 characters.
    const std::int64_t room = limit - content::graphemeCount(extension) - 1;
    // With so little room the extension is given up and the whole name is cut at its end.
    if (room < 3) return content::firstGraphemes(s, limit - 1) + "…";
    const std::int64_t tail = room == 3 ? 0 : room < 6 ? 1 : std::min<std::int64_t>(room / 3, 3);
    const std::int64_t baseLength = content::graphemeCount(base);
    return content::firstGraphemes(base, room - tail) + "…" +
           std::string(afterGraphemes(base, std::max<std::int64_t>(baseLength - tail, 0))) + std::string(extension);
}

std::string HeldDuration::text(double seconds) {
    // Rounded before it is split, so 59.6 seconds reads "1:00" and never "0:60"; negative lengths
    // read "0:00".
    const auto n = static_cast<std::int64_t>(std::round(std::max(seconds, 0.0)));
    const auto minutes = (n % 3600) / 60;
    if (n < 3600) return fmt::format("{}:{:02}", minutes, n % 60);
    return fmt::format("{}:{:02}:{:02}", n / 3600, minutes, n % 60);
}

} // namespace kobble::stage
