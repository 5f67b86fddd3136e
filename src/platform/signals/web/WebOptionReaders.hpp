#pragma once

#include "app/helpers/SourceSettings.hpp"

namespace kobble::platform {

// The site and followed-feed option texts read with the desktop's parsers; lines they skip are
// left out.
app::OptionReaders webOptionReaders();

} // namespace kobble::platform
