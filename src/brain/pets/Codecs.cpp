// The stored forms of the records in this folder that have no source file of their own.
#include "brain/pets/DayActivity.hpp"
#include "brain/pets/DiaryEntry.hpp"
#include "brain/pets/PetStatus.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::brain::DiaryLine);
KOBBLE_CODEC_DEFINE(kobble::brain::DiaryEntry);
KOBBLE_CODEC_DEFINE(kobble::brain::DayActivity);
KOBBLE_CODEC_DEFINE(kobble::brain::PetStatus);

namespace kobble::brain {

std::string DiaryLine::text(const PetNames& names, const DisplayLocale& locale,
                            const content::Translations& petTexts) const {
    Memory memory;
    memory.templateText = templateText;
    memory.params = params;
    return memory.render(names, locale, petTexts);
}

KOBBLE_OUTLINED_VARIANT_DEFINE(PetStatus);

} // namespace kobble::brain
