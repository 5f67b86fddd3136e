#include "content/text/Localization.hpp"

#include "content/text/Localizer.hpp"

namespace kobble::content {

std::string L(std::string_view key, const TextValues& values) {
    return Localizer::current()->format(key, values);
}

std::string LP(std::string_view key, const TextValues& values) {
    return Localizer::zida()->format(key, values);
}

} // namespace kobble::content
