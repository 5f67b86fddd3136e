/*
 * Gives the command interface its virtual destructor, outside the header.
 */
#include "ui/helpers/PetCommands.hpp"

namespace kobble::ui {

PetCommands::~PetCommands() = default;

} // namespace kobble::ui
