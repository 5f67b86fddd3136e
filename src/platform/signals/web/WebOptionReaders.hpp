#pragma once

#include "app/helpers/SourceSettings.hpp"
#include "helpers/lists/ListReaders.hpp"

namespace kobble::platform {

// The site and followed-feed option texts read with the desktop's parsers; lines they skip are
// left out.
app::OptionReaders webOptionReaders();

// The list editor's readers: the site and feed lines read by the same parsers as the sources, the
// countdowns and check-ins by their rules.
helpers::ListReaders optionListReaders();

} // namespace kobble::platform
