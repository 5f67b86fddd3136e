#include "stage/world/StageParts.hpp"

#include "render/theme/Theme.hpp"
#include "stage/controller/StageController.hpp"

namespace kobble::stage {

Later StageParts::later() const {
    return Later(clock, controller.lifetime());
}

bool StageParts::darkMode() const {
    return view.theme.appearance() == render::Appearance::dark;
}

} // namespace kobble::stage
