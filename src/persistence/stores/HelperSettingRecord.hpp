/*
 * Holds one helper's switch, options and two optional choices as a plain value. Defaulted equality
 * picks up a new member by itself, but `fields` lists its members by hand and must be extended
 * along with the struct.
 */
#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::persistence {

// The choices the user made for one helper, keyed by the helper's catalog id.
struct HelperSettingRecord {
    std::string helperID;
    bool on = false;
    std::map<std::string, std::string> options;
    // Empty means no pet was chosen, which differs from an empty string.
    std::optional<std::string> petID;
    std::optional<std::string> delivery;

    bool operator==(const HelperSettingRecord&) const = default;

    template <class Self = HelperSettingRecord>
    static constexpr auto fields() {
        return core::fields(core::field("helperID", &Self::helperID), core::field("on", &Self::on),
                            core::field("options", &Self::options), core::field("petID", &Self::petID),
                            core::field("delivery", &Self::delivery));
    }
};

} // namespace kobble::persistence

KOBBLE_CODEC(kobble::persistence::HelperSettingRecord);
