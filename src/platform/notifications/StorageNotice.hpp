#pragma once

#include <optional>
#include <string>

namespace kobble::platform {

class Notifications;

// Tells the user through a desktop notification when the household cannot be opened or saved:
// once for a run of failures, and again only after saving has worked in between. The model keeps
// retrying; the log already has each failure.
class StorageNotice {
public:
    explicit StorageNotice(Notifications& notifications) : notifications_(notifications) {}

    // The model's storage error now; none while saving works.
    void update(const std::optional<std::string>& error);

private:
    Notifications& notifications_;
    std::optional<std::string> told_;
};

} // namespace kobble::platform
