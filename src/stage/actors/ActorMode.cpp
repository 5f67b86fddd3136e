/*
 * Holds the single definition of the members ActorMode declares as outlined.
 */
#include "stage/actors/ActorMode.hpp"

namespace kobble::stage {

KOBBLE_OUTLINED_VARIANT_DEFINE(ActorMode);

} // namespace kobble::stage
