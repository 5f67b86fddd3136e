/*
 * Defines the codecs of four record types in one translation unit and checks a reminder's repeat
 * text against the known rules.
 */
#include "core/codec/Json.hpp"
#include "persistence/stores/FriendRecord.hpp"
#include "persistence/stores/HelperHistoryRecord.hpp"
#include "persistence/stores/HelperSettingRecord.hpp"
#include "persistence/stores/ReminderRecord.hpp"

#include <algorithm>

KOBBLE_CODEC_DEFINE(kobble::persistence::HelperSettingRecord);
KOBBLE_CODEC_DEFINE(kobble::persistence::HelperHistoryRecord);
KOBBLE_CODEC_DEFINE(kobble::persistence::ReminderRecord);
KOBBLE_CODEC_DEFINE(kobble::persistence::FriendRecord);

namespace kobble::persistence {

// The match is exact: a rule in another letter case or with a stray space is refused.
bool ReminderRecord::isRepeatRule(std::string_view text) {
    return std::ranges::find(repeatRules, text) != repeatRules.end();
}

} // namespace kobble::persistence
