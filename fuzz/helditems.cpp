// The held items' stored list, and a copied text read from the clipboard.

#include "FuzzCheck.hpp"
#include "app/held/ClipboardReader.hpp"
#include "app/held/HeldItem.hpp"
#include "core/text/Utf8.hpp"

// The same bytes are used twice, first as the stored list and then as copied text, against one
// fixed time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto now = core::Date::fromSeconds(1'800'000'000);
    for (const auto& item : app::decodeHeldItems(text)) {
        const auto prop = item.prop(now);
        fuzz::require(prop.strain >= 0 && prop.strain <= 1, "a strain lies between 0 and 1");
        // Holds in one direction only: an item that is not secret may be masked as well.
        fuzz::require(!item.secret || prop.masked, "a secret is drawn masked");
        (void)item.badge();
    }
    const auto reading = app::clipboard::read({.text = text}, core::Uuid::random(), now);
    // Other outcomes of the reading are accepted unchecked.
    if (const auto* item = std::get_if<app::HeldItem>(&reading)) {
        fuzz::require(item->size <= app::clipboard::longestText, "a held text is cut to its longest");
        fuzz::require(!item->secret || item->title == "A private thing", "a secret is never named by its text");
        // Bytes that are not UTF-8 put no demand on the title; for valid text, a cut through a
        // multi-byte character would fail here.
        fuzz::require(!core::isUtf8(text) || core::isUtf8(item->title), "a title of UTF-8 text is UTF-8");
    }
    return 0;
}
