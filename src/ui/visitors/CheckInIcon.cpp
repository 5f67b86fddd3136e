/*
 * Finds an icon name for a reward item by lowering the item's text, looking it up in a fixed table
 * and asking the caller's `drawn` about the candidates in turn. The table knows nothing of which
 * icons exist; that knowledge stays with the caller.
 */
#include "ui/visitors/CheckInIcon.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>
#include <vector>

namespace kobble::ui::CheckInIcon {

namespace {

// Keys must be lower case, since symbol lowers the item before the lookup. Within an entry the
// order is the order of preference. The table is built on the first call and its views point at
// string literals, so they stay valid.
const std::map<std::string, std::vector<std::string_view>, std::less<>>& candidates() {
    static const std::map<std::string, std::vector<std::string_view>, std::less<>> table{
        {"sunglasses", {"sunglasses", "eyeglasses"}},
        {"3d glasses", {"eyeglasses"}},
        {"lab goggles", {"eyeglasses"}},
        {"microphone", {"music.mic"}},
        {"drumsticks", {"music.note"}},
        {"top hat", {"hat.widebrim", "crown"}},
        {"chef hat", {"frying.pan"}},
        {"tiny pan", {"frying.pan"}},
        {"whisk", {"fork.knife"}},
        {"spatula", {"fork.knife"}},
        {"oven mitts", {"hand.raised"}},
        {"apron", {"tshirt"}},
        {"jersey", {"tshirt"}},
        {"headband", {"circle.dashed"}},
        {"magnifying glass", {"magnifyingglass"}},
        {"pocket microscope", {"microscope", "magnifyingglass"}},
        {"volcano kit", {"mountain.2", "flame"}},
        {"ribbon", {"rosette"}},
        {"medal", {"medal", "rosette"}},
        {"whistle", {"megaphone"}},
        {"sneakers", {"shoe", "figure.run"}},
        {"water bottle", {"waterbottle", "drop"}},
        {"relay race", {"figure.run"}},
        {"popcorn", {"popcorn"}},
        {"clapperboard", {"movieclapper", "film"}},
        {"director chair", {"chair"}},
        {"beret", {"paintpalette"}},
        {"spotlight", {"light.max", "lightbulb"}},
        {"premiere", {"film"}},
        {"judging day", {"rosette"}},
        {"taste test", {"fork.knife"}},
        {"mystery guest", {"questionmark.circle.dashed", "questionmark.circle"}},
        {"treat pack", {"gift"}},
        {"box sticker", {"shippingbox"}},
        {"tiny cushion", {"sofa", "bed.double"}},
        {"scarf", {"wind"}},
        {"bandana", {"triangle"}},
        {"bow tie", {"bowtie", "seal"}},
    };
    return table;
}

} // namespace

std::string symbol(std::string_view item, const std::function<bool(std::string_view)>& drawn) {
    std::string key;
    icu::UnicodeString::fromUTF8(icu::StringPiece(item.data(), static_cast<std::int32_t>(item.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(key);
    // "Top Hat" is looked up as "top hat" and tries "hat.widebrim", then "crown".
    if (const auto found = candidates().find(key); found != candidates().end())
        for (const auto name : found->second)
            if (drawn(name)) return std::string(name);
    // Reached for an unknown item and for a known one with no drawable candidate.
    return "gift";
}

} // namespace kobble::ui::CheckInIcon
