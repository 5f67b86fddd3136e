#pragma once

#include <string_view>

// The one way the program tells a screen reader something: the stage's cards, island and toast,
// the panel and the app shell all announce through here. Qt 6.4 has no way to hand an
// announcement to AT-SPI, so none is spoken yet. The log notes each one by its urgency, never by
// its words: they can be a reminder's or a meeting's own text.
namespace kobble::platform::screenReader {

void announce(std::string_view text, int priority);

} // namespace kobble::platform::screenReader
