#pragma once

namespace kobble::core {

// Hands the pages the allocator holds free back to the system. It keeps what a closed window
// freed for the allocations to come, so a program that stays up all day would go on holding the
// most it ever used; call it once something large has gone.
void giveBackFreedMemory();

// The same, and first what the calling thread's own cache of freed blocks holds: the allocator
// keeps the last few blocks of each small size a thread freed for that thread's next allocations,
// where no trim reaches them, and a few hundred of them left by a closed window's objects keep as
// many pages resident. Starts and joins a short-lived thread: for once a window's objects have
// gone, not for every frame.
void giveBackFreedAndCachedMemory();

} // namespace kobble::core
