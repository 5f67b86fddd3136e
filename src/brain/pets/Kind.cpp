#include "brain/pets/Kind.hpp"

#include "content/text/Localization.hpp"

namespace kobble::brain {

std::string displayName(Kind kind) {
    std::string key(core::enumId(kind));
    key.front() = static_cast<char>(key.front() - 'a' + 'A');
    return content::L(key);
}

} // namespace kobble::brain
