#pragma once

#include <QFont>
#include <QStringList>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::render {

enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

QFont::Weight qtWeight(FontWeight weight);

// The fonts the application draws text with, registered by file so that the same text looks the
// same on every machine whatever fontconfig would pick. The look asks for faces by name
// ("Fredoka-SemiBold", "Caveat-Regular"); the face table in FontLibrary.cpp maps each name to a
// file shipped under the content folder's `fonts/`. Where no shipped face fits (a missing file, a
// language the shipped faces do not cover) text falls back to the fallback families: DejaVu Sans,
// then Noto Sans CJK (from the files the Debian package installs) and the shipped Noto Sans Devanagari.
class FontLibrary {
public:
    // The faces of the table found under `fontsDirectory`, registered with the first question
    // below: fontconfig reads each file's whole character map, work the start does not wait for
    // before its first frame. The large fallback files follow when text first asks for the
    // fallback families. Needs a QGuiApplication while it is asked. Each file is registered once
    // per process: a later library of the same files answers the families registered first.
    static std::shared_ptr<const FontLibrary> load(const std::filesystem::path& fontsDirectory);

    // Whether the face's file was loaded.
    bool has(std::string_view face) const;
    // The face at `pixelSize` (rounded to whole pixels), falling back glyph by glyph to the
    // fallback families for letters the face lacks; none when the face's file was not loaded.
    std::optional<QFont> face(std::string_view face, double pixelSize, std::string_view language = "en") const;
    // Text in the fallback families at `pixelSize` and `weight`; for Han characters the CJK face
    // of `language` (Japanese, Korean, traditional or simplified Chinese) comes first.
    QFont fallback(double pixelSize, FontWeight weight, std::string_view language = "en") const;
    // The fallback family names in the order they are tried for `language` (loaded ones only).
    QStringList fallbackFamilies(std::string_view language = "en") const;

private:
    struct LoadedFace {
        QString family;
        QFont::Weight weight;
    };
    struct Fallbacks {
        bool cjk = false;
        QString devanagari;
    };
    struct Registered {
        std::map<std::string, LoadedFace, std::less<>> faces;
        QString sans;
    };
    const Registered& registered() const;
    const Fallbacks& fallbacks() const;

    std::filesystem::path directory_;
    mutable std::once_flag registeredOnce_;
    mutable Registered registered_;
    mutable std::once_flag fallbacksLoaded_;
    mutable Fallbacks fallbacks_;
};

} // namespace kobble::render
