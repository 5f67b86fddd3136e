// The string classes that core/StringInstances.hpp declares for the sanitizer stage.
#include "core/StringInstances.hpp"

KOBBLE_STRING_TEMPLATES();
