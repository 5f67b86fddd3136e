#include "brain/life/justice/CourtEntry.hpp"

#include "content/text/Localization.hpp"

#include "core/codec/Json.hpp"

namespace kobble::brain {

std::string label(CourtRuling ruling) {
    switch (ruling) {
    case CourtRuling::secondChance:
        return content::L("A second chance");
    case CourtRuling::service:
        return content::L("Community service");
    case CourtRuling::grounded:
        return content::L("Grounded at home");
    }
    return {};
}

} // namespace kobble::brain

KOBBLE_CODEC_DEFINE(kobble::brain::CourtEntry);
