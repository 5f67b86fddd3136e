/*
 * Puts one court ruling into localized words: `line` first localizes the ruling, the judge's title
 * and the relative day on their own, then fits the three into an outer pattern.
 */
#include "brain/life/justice/CourtEntry.hpp"

#include "content/text/Localization.hpp"

#include "core/codec/Json.hpp"

namespace kobble::brain {

std::string label(CourtRuling ruling) {
    switch (ruling) {
    case CourtRuling::secondChance:
        return content::L("A second chance");
    case CourtRuling::service:
        return content::L("Community service");
    case CourtRuling::grounded:
        return content::L("Grounded at home");
    }
    return {};
}

std::string CourtEntry::judgeTitle() const { return content::L("Judge {name}", {{"name", judge}}); }

std::string CourtEntry::when(int today) const {
    const int distance = today - day;
    // A `day` later than `today` gives a negative distance and also reads as today. Day 10 seen on
    // day 13 gives 3 and reaches the plural pattern below.
    if (distance <= 0) return content::L("today");
    if (distance == 1) return content::L("yesterday");
    return content::L("{count, plural, one {# day ago} other {# days ago}}", {{"count", std::to_string(distance)}});
}

std::string CourtEntry::line(int today) const {
    return content::L("{ruling} · {judge} · {when}",
                      {{"ruling", label(ruling)}, {"judge", judgeTitle()}, {"when", when(today)}});
}

} // namespace kobble::brain

KOBBLE_CODEC_DEFINE(kobble::brain::CourtEntry);
