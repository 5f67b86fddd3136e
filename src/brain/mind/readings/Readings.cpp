/*
 * Holds the codec definitions for three record types and the feed buttons' texts.
 */
#include "brain/mind/days/ActivitySample.hpp"
#include "brain/mind/readings/FeedItem.hpp"
#include "brain/mind/readings/PairLabel.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/Json.hpp"

// `KOBBLE_CODEC` in the headers goes with these definitions, so each type needs its line here
// once.
KOBBLE_CODEC_DEFINE(kobble::brain::ActivitySample);
KOBBLE_CODEC_DEFINE(kobble::brain::PairLabel);
KOBBLE_CODEC_DEFINE(kobble::brain::FeedItem);

namespace kobble::brain {

// These texts are for display and differ from the ids in `EnumIds`: `splitTheDock` reads "Split
// the taskbar". A value outside the enumerators gives an empty string.
std::string FeedItem::label(Action action) {
    switch (action) {
    case Action::makeItUp:
        return content::L("Make it up");
    case Action::splitTheDock:
        return content::L("Split the taskbar");
    case Action::stayOut:
        return content::L("Stay out of it");
    case Action::giveTreat:
        return content::L("Give a treat");
    case Action::sayHi:
        return content::L("Say hi");
    }
    return {};
}

} // namespace kobble::brain
