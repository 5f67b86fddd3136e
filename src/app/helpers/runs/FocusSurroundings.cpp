#include "app/helpers/runs/FocusSurroundings.hpp"

#include "app/model/AppModel.hpp"

namespace kobble::app {

FocusSurroundings::~FocusSurroundings() = default;

HouseholdLife& ModelFocusSurroundings::life() { return *model_.services().life; }

void ModelFocusSurroundings::openShortcut(const std::string& url) {
    if (!model_.headless()) model_.services().shell->openOwnLink(url);
}

} // namespace kobble::app
