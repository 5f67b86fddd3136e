#pragma once

#include "deliveries/inbox/DeliveryInbox.hpp"

#include <optional>
#include <string_view>

namespace kobble::deliveries {

// The inbox the file's text holds, read in one pass straight into the record; none for anything
// that is not a well-formed inbox within the bounds (`DeliveryInbox::read` says which). Items whose
// envelope no longer reads are left out. A key that repeats in one object makes the file unreadable:
// our writer never repeats one, and a file that says two things of one field is not trusted.
[[nodiscard]] std::optional<DeliveryInbox> readInboxText(std::string_view text);

} // namespace kobble::deliveries
