#pragma once

namespace kobble::core {

// Hands the pages the allocator holds free back to the system. It keeps what a closed window
// freed for the allocations to come, so a program that stays up all day would go on holding the
// most it ever used; call it once something large has gone.
void giveBackFreedMemory();

} // namespace kobble::core
