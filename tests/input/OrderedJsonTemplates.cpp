/*
 * Compiles the field-order templates: an empty argument drops `extern`.
 */
#include "input/JsonTemplates.hpp"

KOBBLE_ORDERED_JSON_TEMPLATES();
