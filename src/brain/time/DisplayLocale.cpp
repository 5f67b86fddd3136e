#include "brain/time/DisplayLocale.hpp"

#include <unicode/locid.h>

namespace kobble::brain {

DisplayLocale DisplayLocale::current() {
    return DisplayLocale{icu::Locale::getDefault().getName(), core::Calendar::current()};
}

} // namespace kobble::brain
