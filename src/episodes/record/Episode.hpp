#pragma once

#include "brain/household/Memory.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"
#include "episodes/record/EpisodeBeat.hpp"
#include "episodes/record/EpisodeCast.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {
struct Translations;
}

namespace kobble::episodes {

using TemplateParams = std::map<std::string, std::string>;

// The story told after an absence ("While you were away"). Every text is an English template
// with its parameters, rendered when shown against the pets' names of that moment.
struct Episode {
    core::Uuid id;
    std::int64_t number = 0;
    std::int64_t day = 0;
    core::Date created;
    core::Date awayFrom;
    core::Date awayTo;
    std::string titleTemplate;
    TemplateParams titleParams;
    std::vector<EpisodeBeat> beats;
    std::optional<std::string> nextTime;
    TemplateParams nextTimeParams;
    std::optional<core::Uuid> cliffhangerPet;
    bool isSample = false;
    // The pets as they were, for naming and drawing those who have left since.
    std::optional<std::vector<EpisodeCast>> cast;

    double awayHours() const;

    // The names to render this episode with: the current names, plus the stored name of each cast
    // member who is no longer among them.
    brain::PetNames names(const brain::PetNames& current) const;

    std::string shortTitle(const brain::PetNames& names) const;
    // "Episode 12: The Great Seed Heist", the wrapper in the application's language.
    std::string title(const brain::PetNames& names) const;
    std::optional<std::string> nextTimeText(const brain::PetNames& names) const;
    // How long the user was away, in the application's language.
    std::string awayDescription() const;

    // One template in the pets' language with each "{key}" replaced by its rendered value, and
    // "{Key}" by the same value with its first letter in upper case. Placeholders without a
    // parameter stay as written.
    static std::string render(std::string_view templateText, const TemplateParams& params,
                              const brain::PetNames& names, const brain::DisplayLocale& locale,
                              const content::Translations& petTexts);
    // The same with the user's locale and the pets' current translations.
    static std::string render(std::string_view templateText, const TemplateParams& params,
                              const brain::PetNames& names);

    bool operator==(const Episode&) const = default;

    template <class Self = Episode>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("number", &Self::number), core::field("day", &Self::day),
            core::field("created", &Self::created), core::field("awayFrom", &Self::awayFrom),
            core::field("awayTo", &Self::awayTo), core::field("titleTemplate", &Self::titleTemplate),
            core::field("titleParams", &Self::titleParams), core::field("beats", &Self::beats),
            core::field("nextTime", &Self::nextTime), core::field("nextTimeParams", &Self::nextTimeParams),
            core::field("cliffhangerPet", &Self::cliffhangerPet), core::field("isSample", &Self::isSample),
            core::field("cast", &Self::cast));
    }
};

} // namespace kobble::episodes

KOBBLE_CODEC(kobble::episodes::Episode);
