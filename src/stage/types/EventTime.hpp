#pragma once

#include <cstdint>
#include <optional>

namespace kobble::stage {

// When an input event happened by the clock of the desktop that sent it (the X server's or the
// compositor's milliseconds, which wrap); none where it gave no time. A busy program reads its
// events late and several at once, so only this tells how fast the hand moved.
using EventTime = std::optional<std::uint32_t>;

} // namespace kobble::stage
