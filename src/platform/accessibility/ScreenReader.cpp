#include "platform/accessibility/ScreenReader.hpp"

#include "core/Log.hpp"

#include <string>

namespace kobble::platform::screenReader {

void announce(std::string_view text, int priority) {
    if (text.empty()) return;
    core::log(core::LogLevel::info, "accessibility",
              "An announcement of priority " + std::to_string(priority) +
                  " was not spoken: this Qt cannot hand it to a screen reader");
}

} // namespace kobble::platform::screenReader
