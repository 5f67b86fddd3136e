/*
 * Compares a walk's depth with the codec's own limit; a depth equal to kMaxJsonDepth still passes.
 */
#include "content/catalogs/NestingLimit.hpp"

#include "core/codec/Json.hpp"

namespace kobble::content {

bool nestsTooDeep(int depth) {
    return depth > core::kMaxJsonDepth;
}

std::string nestingMessage() {
    return "The data nests deeper than " + std::to_string(core::kMaxJsonDepth) + " levels.";
}

} // namespace kobble::content
