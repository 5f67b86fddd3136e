#pragma once

#include "content/text/Translations.hpp"

#include <memory>
#include <optional>

namespace kobble::content {

// The process-wide translations: the application's own texts and, when the pets speak another
// language, the pets' texts. Each is replaced as a whole; readers hold a snapshot, so a
// replacement never shows half done.
struct Localizer {
    // The translations of the application's texts; English until set.
    static std::shared_ptr<const Translations> current();
    static void setCurrent(Translations translations);

    // The translations of the pets' texts when they differ from the application's; absent until set.
    static std::shared_ptr<const Translations> zidaOverride();
    static void setZidaOverride(std::optional<Translations> translations);

    // The translations pets speak: the override when present, else the current ones.
    static std::shared_ptr<const Translations> zida();
};

} // namespace kobble::content
