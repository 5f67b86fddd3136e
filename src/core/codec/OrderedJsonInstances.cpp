// The ordered tree's classes that core/codec/JsonInstances.hpp declares for the sanitizer stage.
#include "core/codec/JsonInstances.hpp"

KOBBLE_ORDERED_JSON_TEMPLATES();
