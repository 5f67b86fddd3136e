#include "core/time/Date.hpp"

#include <chrono>

namespace kobble::core {

Date Date::now() {
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    return Date{duration<double>(since).count()};
}

} // namespace kobble::core
