#pragma once

#include "app/share/ShareReads.hpp"
#include "brain/household/RelationshipLabel.hpp"
#include "share/cards/EpisodeCardData.hpp"

#include <optional>
#include <string>

namespace kobble::app {

// One episode as its share card shows it: the episode given, else the last one, else the
// household's sample; led by the pets of its most dramatic beat. None without an episode or a pet
// to lead. Reads only; the same episode and content always give the same quote.
std::optional<share::EpisodeCardData>
episodeCardData(const ShareReads& reads, const std::optional<episodes::Episode>& episode, bool showLink);

// The card's large text: what the pair's label says of them, their crush, or the episode's title.
std::string headlineText(const brain::Household& household, const episodes::Episode& episode,
                         const brain::Pet& lead, const brain::Pet* second, brain::RelationshipLabel label);

} // namespace kobble::app
