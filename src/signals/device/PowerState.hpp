#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::signals {

// Battery, adapter and charger as the power source last read them. An optional field is absent
// when there is nothing to report (no battery, on battery power, or no value from the system).
struct PowerState {
    // Why charging is held back.
    enum class ChargeNote { notCharging, slow, warm };

    bool hasBattery = false;
    bool onBattery = false;
    int level = 100; // percent of full
    std::optional<int> minutesLeft;
    bool charging = false;
    bool lowPowerMode = false; // the power profile saves power
    std::optional<int> adapterWatts;
    std::optional<std::string> adapterName;
    std::optional<int> minutesToFull;
    std::optional<double> adapterVolts;
    std::optional<double> adapterAmps;
    std::optional<std::string> adapterKind;
    std::optional<double> systemWatts;  // the whole system's draw
    std::optional<double> batteryWatts; // flowing into the battery
    std::optional<ChargeNote> chargeNote;
    std::optional<bool> fullyCharged;
    std::optional<int> healthPercent; // full-charge capacity against design capacity, at most 100
    std::optional<int> cycleCount;

    bool operator==(const PowerState&) const = default;

    template <class Self = PowerState>
    static constexpr auto fields() {
        return core::fields(
            core::field("hasBattery", &Self::hasBattery), core::field("onBattery", &Self::onBattery),
            core::field("level", &Self::level), core::field("minutesLeft", &Self::minutesLeft),
            core::field("charging", &Self::charging), core::field("lowPowerMode", &Self::lowPowerMode),
            core::field("adapterWatts", &Self::adapterWatts), core::field("adapterName", &Self::adapterName),
            core::field("minutesToFull", &Self::minutesToFull),
            core::field("adapterVolts", &Self::adapterVolts), core::field("adapterAmps", &Self::adapterAmps),
            core::field("adapterKind", &Self::adapterKind), core::field("systemWatts", &Self::systemWatts),
            core::field("batteryWatts", &Self::batteryWatts), core::field("chargeNote", &Self::chargeNote),
            core::field("fullyCharged", &Self::fullyCharged),
            core::field("healthPercent", &Self::healthPercent), core::field("cycleCount", &Self::cycleCount));
    }
};

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::PowerState::ChargeNote> {
    static constexpr std::array<std::string_view, 3> ids{"notCharging", "slow", "warm"};
};

KOBBLE_CODEC(kobble::signals::PowerState);
