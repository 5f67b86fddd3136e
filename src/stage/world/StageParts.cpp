#include "stage/world/StageParts.hpp"

#include "render/theme/Theme.hpp"
#include "stage/access/ScreenReader.hpp"
#include "stage/controller/StageController.hpp"

namespace kobble::stage {

Later StageParts::later() const {
    return Later(clock, controller.lifetime());
}

bool StageParts::darkMode() const {
    return view.theme.appearance() == render::Appearance::dark;
}

void StageParts::announce(const std::string& text, int priority) const {
    if (screenReader) screenReader->announce(text, priority);
}

} // namespace kobble::stage
