/*
 * Pairs the locale of the current clock style with the current calendar.
 */
#include "brain/time/DisplayLocale.hpp"

#include "core/time/ClockStyle.hpp"

namespace kobble::brain {

DisplayLocale DisplayLocale::current() {
    return DisplayLocale{core::ClockStyle::current().locale, core::Calendar::current()};
}

} // namespace kobble::brain
