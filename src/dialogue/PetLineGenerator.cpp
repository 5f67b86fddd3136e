/*
 * Defines the generator's destructor and a factory that gives no model.
 */
#include "dialogue/PetLineGenerator.hpp"

namespace kobble::dialogue {

PetLineGenerator::~PetLineGenerator() = default;

std::unique_ptr<PetLineGenerator> OnDeviceModel::makeGenerator() { return nullptr; }

} // namespace kobble::dialogue
