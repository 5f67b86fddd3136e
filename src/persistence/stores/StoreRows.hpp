#pragma once

#include "persistence/stores/FriendRecord.hpp"
#include "persistence/stores/HelperHistoryRecord.hpp"
#include "persistence/stores/HelperSettingRecord.hpp"

namespace kobble::persistence::detail {

class Row;

// The stores' row readers, shared with the checks of an import or a restore so that nothing is
// accepted that the stores would later refuse. Each throws as Row does.
HelperSettingRecord helperSettingOf(const Row& row);
HelperHistoryRecord helperHistoryOf(const Row& row);
FriendRecord friendOf(const Row& row);

} // namespace kobble::persistence::detail
