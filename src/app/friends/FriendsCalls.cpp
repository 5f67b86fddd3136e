/*
 * Defines the destructor through which implementations of the calls interface are deleted.
 */
#include "app/friends/FriendsCalls.hpp"

namespace kobble::app {

FriendsCalls::~FriendsCalls() = default;

} // namespace kobble::app
