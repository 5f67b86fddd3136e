#pragma once

#include "render/theme/Theme.hpp"

#include <QGuiApplication>
#include <filesystem>

namespace kobble::scene::bench {

// Text needs a GUI application; the theme loads the shipped fonts once.
inline const render::Theme& theme() {
    static int argc = 1;
    static char name[] = "kobble_bench_scene";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
    static const render::Theme shared(render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts"),
                                      "en", nullptr, render::AppearanceChoice::light);
    return shared;
}

} // namespace kobble::scene::bench
