/*
 * Gives `NearbyText` its word filter, which passes a text when `ContentRules` finds no banned word
 * of the three refused categories in it.
 */
#include "app/nearby/LiveNearby.hpp"
#include "content/text/ContentRules.hpp"
#include "nearby/text/NearbyText.hpp"

namespace kobble::app {

void installNearbyTextRules() {
    using content::ContentRules;
    nearby::NearbyText::installWordFilter([](std::string_view text) {
        // Built at the first text checked and kept for later ones.
        static const ContentRules::Categories refused = {
            ContentRules::Category::mean, ContentRules::Category::danger, ContentRules::Category::romance};
        return ContentRules::bannedWords(text, refused).empty();
    });
}

} // namespace kobble::app
