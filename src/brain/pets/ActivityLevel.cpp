#include "brain/pets/ActivityLevel.hpp"

#include "content/text/Localization.hpp"

namespace kobble::brain {

// The setting's own words: a calm pet's mood and a calm household read otherwise in some languages.
std::string label(ActivityLevel level) {
    switch (level) {
    case ActivityLevel::calm:
        return content::L("activity|Calm");
    case ActivityLevel::normal:
        return content::L("Normal");
    case ActivityLevel::lively:
        return content::L("Lively");
    }
    return {};
}

} // namespace kobble::brain
