/*
 * Chooses between a shipped face and the library's fallback for interface text, pet speech and
 * handwriting. A shipped face is tried only where it covers the text's language, and when the
 * library returns none the fallback for that language steps in, so callers get a font either way.
 */
#include "render/theme/Theme.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace kobble::render {

namespace {

constexpr std::array<std::string_view, 5> uprightScripts{"ar", "hi", "ja", "ko", "zh"};

// "zh-Hans" and "zh_TW" are both cut to "zh"; a code outside the list, even an empty one, counts
// as having italics.
bool writesItalics(std::string_view language) {
    const std::string_view base = language.substr(0, language.find_first_of("-_"));
    return std::ranges::find(uprightScripts, base) == uprightScripts.end();
}

} // namespace

QFont Theme::font(double size, FontWeight weight) const {
    if (useFredoka()) {
        if (auto face = fonts_->face(instance("Fredoka", weight), size, language_)) return *face;
    }
    return fonts_->fallback(size, weight, language_);
}

QFont Theme::slanted(double size, FontWeight weight) const {
    QFont face = font(size, weight);
    face.setItalic(writesItalics(language_));
    return face;
}

QFont Theme::petFont(double size, FontWeight weight, std::string_view petLanguage) const {
    // useFredoka() would not do here: it tests the interface's language, not the pets'.
    if (hasFredoka() && latinCovers(petLanguage)) {
        if (auto face = fonts_->face(instance("Fredoka", weight), size, petLanguage)) return *face;
    }
    return fonts_->fallback(size, weight, petLanguage);
}

QFont Theme::handwriting(double size, FontWeight weight) const {
    if (latinFontsCover_ && hasCaveat()) {
        if (auto face = fonts_->face(instance("Caveat", weight), size, language_)) return *face;
    }
    // Without the handwriting face, the rounded face at a smaller size and its regular weight.
    if (latinFontsCover_) {
        if (auto face = fonts_->face("Fredoka-Regular", 0.85 * size, language_)) return *face;
        return fonts_->fallback(0.85 * size, FontWeight::regular, language_);
    }
    // At size 20 this gives 18 in the asked weight, against 17 in regular above.
    return fonts_->fallback(0.9 * size, weight, language_);
}

} // namespace kobble::render
