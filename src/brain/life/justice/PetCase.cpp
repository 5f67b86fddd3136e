/*
 * Tells whether a pet has a part in a case.
 */
#include "brain/life/justice/PetCase.hpp"

#include "core/codec/Json.hpp"

#include <algorithm>

namespace kobble::brain {

bool PetCase::involves(const core::Uuid& pet) const {
    // An empty `officer` equals no pet; `supporters` is checked before it is dereferenced.
    return pet == reporter || pet == accused || officer == pet ||
           (supporters && std::ranges::find(*supporters, pet) != supporters->end());
}

} // namespace kobble::brain

KOBBLE_CODEC_DEFINE(kobble::brain::CaseSubject);
KOBBLE_CODEC_DEFINE(kobble::brain::PetCase);
