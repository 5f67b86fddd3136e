#pragma once

#include "brain/household/Memory.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/pets/Pet.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "content/catalogs/lines/LineEntry.hpp"
#include "core/PCG32.hpp"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {
struct Translations;
}

namespace kobble::dialogue {

// Picks the scripted line of a speech request from the content's line catalog. Holds no state but
// the content: the caller keeps the recent lines and the random generator.
class LinePicker {
public:
    // How many of the most recent lines a pick avoids.
    static constexpr std::size_t noRepeatWindow = 20;

    explicit LinePicker(std::shared_ptr<const content::ContentBundle> content);

    // The lines of the key, else of the key without its last dotted part, and so on; a
    // "helper.<id>" key also offers that helper's own line. Empty when no level has any.
    std::vector<content::LineEntry> entries(std::string_view key) const;

    // A line for the request's key that fits the pet (none: no pet) at this local hour, avoiding
    // the last `noRepeatWindow` texts of `recent` (oldest first); placeholders still in it. At
    // most one draw of `rng`, none when every fitting line was said recently.
    std::optional<std::string> pick(const brain::LineRequest& request, const brain::Pet* pet, int hour,
                                    const std::vector<std::string>& recent, core::PCG32& rng) const;

    // The text with each "{key}" of `params` replaced by the value's display text, every other
    // placeholder dropped, doubled spaces halved and the ends trimmed of spaces and tabs.
    static std::string render(std::string_view text, const std::map<std::string, std::string>& params,
                              const brain::PetNames& names, const brain::DisplayLocale& locale,
                              const content::Translations& petTexts);
    // The same in the user's locale and the pets' language.
    static std::string render(std::string_view text, const std::map<std::string, std::string>& params,
                              const brain::PetNames& names);

    const content::ContentBundle& content() const { return *content_; }

private:
    std::shared_ptr<const content::ContentBundle> content_;
};

} // namespace kobble::dialogue
