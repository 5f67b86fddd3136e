#pragma once

namespace kobble::stage {

// Modifier keys that keep a hot-key game running while they are held.
enum class HeldKey { control, option, shift, command };

} // namespace kobble::stage
