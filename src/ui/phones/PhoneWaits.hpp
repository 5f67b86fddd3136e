#pragma once

#include <functional>
#include <memory>

namespace kobble::ui::phones {

// A wait of the phone window: `then` runs once, `seconds` later, unless the handle is dropped first.
// The window's news watch and its thread reveals wait so; tests wait on a clock of their own.
using WaitHandle = std::shared_ptr<void>;
using Wait = std::function<WaitHandle(double seconds, std::function<void()> then)>;

// Waits on the Qt event loop.
WaitHandle waitOnEventLoop(double seconds, std::function<void()> then);

} // namespace kobble::ui::phones
