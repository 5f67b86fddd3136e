/*
 * Logs the first call's words and drops later ones, even from several threads.
 */
#include "platform/signals/AbsenceNote.hpp"

#include "core/Log.hpp"

namespace kobble::platform {

void AbsenceNote::say(std::string_view what) {
    std::call_once(said_, [&] { core::log(core::LogLevel::info, "signals." + source_, what); });
}

} // namespace kobble::platform
