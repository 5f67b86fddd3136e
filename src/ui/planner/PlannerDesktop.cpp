/*
 * Gives the interface to the clipboard and link handler its out-of-line virtual destructor.
 */
#include "ui/planner/PlannerDesktop.hpp"

namespace kobble::ui {

PlannerDesktop::~PlannerDesktop() = default;

} // namespace kobble::ui
