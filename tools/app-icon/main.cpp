// The application's icon as the desktop's icon theme keeps it, drawn at build time:
//   kobble_app_icon FOLDER SIZE...   writes FOLDER/SIZExSIZE/apps/kobble.png for each size
#include "scene/art/AppIconArt.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"

#include <QGuiApplication>
#include <QString>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: kobble_app_icon FOLDER SIZE...\n";
        return 2;
    }
    QGuiApplication application(argc, argv);
    const kobble::scene::ArtworkPetArtist artist;
    const fs::path folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view word = argv[i];
        int side = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), side);
        const auto icon = error == std::errc() && end == word.data() + word.size() ? kobble::scene::AppIconArt::render(side, artist)
                                                                                   : std::nullopt;
        if (!icon) {
            std::cerr << "kobble_app_icon: no icon of size " << word << "\n";
            return 1;
        }
        const fs::path file = folder / (std::string(word) + "x" + std::string(word)) / "apps" / "kobble.png";
        std::error_code made;
        fs::create_directories(file.parent_path(), made);
        if (made || !icon->save(QString::fromStdString(file.string()), "PNG")) {
            std::cerr << "kobble_app_icon: " << file << " was not written\n";
            return 1;
        }
    }
    return 0;
}
