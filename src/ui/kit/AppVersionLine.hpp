#pragma once

#include <QVariantMap>

#include <optional>
#include <string>

namespace kobble::ui {

// The application's version text for the panel's footer and the About pane: "Version 1.2
// (build 34)" from the build's facts ("version" and "build", texts), "1.0" and "1" for what is
// missing or not a text, and " · Test build" after it for a test build.
std::string appVersionLine(const std::optional<QVariantMap>& info, bool testBuild);

} // namespace kobble::ui
