#pragma once

#include "app/secrets/Keyring.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace kobble::platform {

// One secret per id in the desktop's keyring, named `prefix` and the id in lower case; held in
// memory for this run where the keyring refuses.
class DesktopKeyring final : public app::Keyring {
public:
    DesktopKeyring(std::string prefix, std::string label) : prefix_(std::move(prefix)), label_(std::move(label)) {}

    std::shared_ptr<app::SecretStore> store(const core::Uuid& id) override;

private:
    const std::string prefix_;
    const std::string label_;
    std::mutex lock_;
    std::map<core::Uuid, std::shared_ptr<app::SecretStore>> stores_;
};

} // namespace kobble::platform
