/*
 * Compiles the sorted-key templates: an empty macro argument drops `extern`.
 */
#include "input/JsonTemplates.hpp"

KOBBLE_JSON_TEMPLATES();
