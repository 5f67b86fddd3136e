/*
 * Reaches the household life and the shell through their service slots; a headless model opens no
 * shortcut.
 */
#include "app/helpers/runs/FocusSurroundings.hpp"

#include "app/model/AppModel.hpp"

namespace kobble::app {

FocusSurroundings::~FocusSurroundings() = default;

HouseholdLife& ModelFocusSurroundings::life() { return *life_; }

void ModelFocusSurroundings::openShortcut(const std::string& url) {
    if (!model_.headless()) shell_->openOwnLink(url);
}

} // namespace kobble::app
