#pragma once

#include <QFont>
#include <QString>

namespace kobble::render::Fonts {

// The sans-serif family that the art and the views write text in. Its regular and bold files are
// loaded by path on first use, so text looks the same on every machine whatever fontconfig would
// pick; when the files are missing the application default family is used. Needs a
// QGuiApplication; safe to call from any thread.
QString sansFamily();

// The art font at `pixelSize`, bold or regular, without hinting (glyphs are scaled with the art).
QFont artFont(int pixelSize, bool bold);

// Where the bundled font files are read from.
inline constexpr const char* fontDirectory = "/usr/share/fonts/truetype/dejavu";

} // namespace kobble::render::Fonts
