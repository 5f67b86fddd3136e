#pragma once

#include "app/secrets/SecretStore.hpp"
#include "core/Uuid.hpp"

#include <functional>
#include <memory>
#include <string>

namespace kobble::platform {

using SecretsById = std::function<std::shared_ptr<app::SecretStore>(const core::Uuid&)>;

// One secret per id in the desktop's keyring, named `prefix` and the id in lower case; held in
// memory for this run where the keyring refuses. The same id always gets the same store, so a
// text held only in memory is found again.
SecretsById keyringSecrets(std::string prefix, std::string label);

} // namespace kobble::platform
