#pragma once

#include "app/share/ShareReads.hpp"
#include "share/clip/ClipRenderer.hpp"

#include <memory>
#include <optional>

namespace kobble::app {

// The episode's clip: its card, its pets once each in the order they first act, and its beats
// pointing into that cast. None exactly when the episode has no card.
std::unique_ptr<share::ClipRenderer>
clipRenderer(const ShareReads& reads, const std::optional<episodes::Episode>& episode, bool showLink);

} // namespace kobble::app
