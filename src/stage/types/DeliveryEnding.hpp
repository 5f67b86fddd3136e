#pragma once

namespace kobble::stage {

// How a friend's delivery skit ended: every step played, or stopped early for any reason.
enum class DeliveryEnding { completed, skipped };

} // namespace kobble::stage
