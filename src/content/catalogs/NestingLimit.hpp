#pragma once

#include <string>

namespace kobble::content {

// Recursive walks of outside JSON stop at the codec's nesting limit. Parsing already refuses
// deeper text; the walks check again because they also take trees built in code.
// Whether a walk that has entered `depth` arrays or objects has gone too deep.
bool nestsTooDeep(int depth);
// The message of a walk stopped by the limit.
std::string nestingMessage();

} // namespace kobble::content
