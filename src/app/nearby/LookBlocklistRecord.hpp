#pragma once

#include "app/settings/StoredLookBlocklist.hpp"
#include "nearby/look/NearbyLookBlocklist.hpp"

// The blocklist between its stored form in the settings (keys as standard base64 text) and the one
// look-around matches strangers against (keys as bytes).
namespace kobble::app {

// Entries whose key is not 32 bytes in standard base64 are left out: they could block nobody.
nearby::NearbyLookBlocklist lookBlocklistOf(const StoredLookBlocklist& stored);
StoredLookBlocklist storedLookBlocklist(const nearby::NearbyLookBlocklist& blocklist);

} // namespace kobble::app
