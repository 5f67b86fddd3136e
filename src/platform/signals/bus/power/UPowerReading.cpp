/*
 * Derives the computer's power state, its accessories and its game controllers from one table of
 * UPower devices. The composite display device gives the battery's level, state and times, while
 * the single devices tell of adapters, battery health and peripherals; eachDevice passes the
 * composite over so that it isn't counted as a battery of its own. Values go through small helpers
 * that return none for a missing property and bound percentages and times before they become
 * integers.
 */
#include "platform/signals/bus/power/UPowerReading.hpp"

#include "platform/signals/bus/watch/BusValues.hpp"
#include "platform/signals/bus/watch/UPowerDevices.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace kobble::platform {

namespace {

// UPower's device kinds and battery states, as numbered on the bus.
enum Kind : unsigned {
    linePower = 1,
    battery = 2,
    mouse = 5,
    keyboard = 6,
    tablet = 10,
    gamingInput = 12,
    pen = 13,
    touchpad = 14,
    headset = 17,
    headphones = 19,
    remoteControl = 22,
};
enum State : unsigned { charging = 1, discharging = 2, empty = 3, fullyCharged = 4, pendingCharge = 5, pendingDischarge = 6 };

const QString typeKey = QStringLiteral("Type");
const QString stateKey = QStringLiteral("State");
const QString percentageKey = QStringLiteral("Percentage");

std::optional<unsigned> kindOf(const QVariantMap& device) {
    const auto type = busNumber(device, typeKey);
    if (!type) return std::nullopt;
    return static_cast<unsigned>(*type);
}

bool hasKind(const QVariantMap& device, unsigned kind) { return kindOf(device) == kind; }

// A percentage as a whole number from 0 to 100, halves rounded away from zero.
std::optional<int> wholePercent(const QVariantMap& device, const QString& key) {
    const auto value = busNumber(device, key);
    if (!value) return std::nullopt;
    // A level of 79.5 becomes 80, and 104 is held at 100.
    return static_cast<int>(std::lround(std::clamp(*value, 0.0, 100.0)));
}

// Seconds as whole minutes; none unless above zero.
std::optional<int> minutes(const QVariantMap& device, const QString& key) {
    const auto seconds = busNumber(device, key);
    if (!seconds || *seconds <= 0) return std::nullopt;
    // 5400 seconds give 90, and 20 seconds round down to 0, which is still a value rather than
    // none. The cap keeps the result well inside an int.
    return static_cast<int>(std::lround(std::min(*seconds, 1e9) / 60.0));
}

// Every device's properties except the composite one, in path order.
template <class Visit>
void eachDevice(const ObjectTable& devices, Visit visit) {
    for (const auto& [path, interfaces] : devices.objects()) {
        if (path == UPowerDevices::displayDevice) continue;
        const auto device = interfaces.find(UPowerDevices::device);
        if (device != interfaces.end()) visit(device->second);
    }
}

// Health comes from the first system battery that gives a usable capacity or cycle count; both
// figures are taken from that one battery, so they never mix two. PowerSupply must be true, which
// leaves out batteries that do not power the computer.
void readHealth(const ObjectTable& devices, signals::PowerState& state) {
    eachDevice(devices, [&](const QVariantMap& device) {
        if (state.healthPercent || state.cycleCount) return;
        if (!hasKind(device, battery) || busFlag(device, QStringLiteral("PowerSupply")) != true) return;
        // Values below 1 are taken as not told and leave the field unset.
        if (const auto capacity = busNumber(device, QStringLiteral("Capacity")); capacity && *capacity >= 1) {
            state.healthPercent = static_cast<int>(std::lround(std::min(*capacity, 100.0)));
        }
        if (const auto cycles = busNumber(device, QStringLiteral("ChargeCycles")); cycles && *cycles >= 1) {
            state.cycleCount = static_cast<int>(std::min(*cycles, 1e6));
        }
    });
}

} // namespace

signals::PowerState powerStateOf(const ObjectTable& devices, bool powerSaver) {
    signals::PowerState state;
    state.lowPowerMode = powerSaver;
    // Two flags are needed, because having no line-power device differs from having one that is
    // offline. With one that is offline the computer is on battery whatever the battery's state
    // says; with none the battery's state decides.
    bool anyLinePower = false;
    bool online = false;
    QString adapter;
    eachDevice(devices, [&](const QVariantMap& device) {
        if (!hasKind(device, linePower)) return;
        anyLinePower = true;
        if (busFlag(device, QStringLiteral("Online")) != true) return;
        online = true;
        // With several adapters online, the first that names a model gives the name.
        if (adapter.isEmpty()) adapter = busText(device, QStringLiteral("Model"));
    });

    const QVariantMap* display = devices.find(UPowerDevices::displayDevice, UPowerDevices::device);
    std::optional<unsigned> batteryState;
    // On a computer without a battery this fails, and the battery fields keep their defaults.
    if (display != nullptr && hasKind(*display, battery) && busFlag(*display, QStringLiteral("IsPresent")) == true) {
        state.hasBattery = true;
        // A battery that tells no percentage is shown as full.
        state.level = wholePercent(*display, percentageKey).value_or(100);
        if (const auto value = busNumber(*display, stateKey)) batteryState = static_cast<unsigned>(*value);
        // A state that was not told compares unequal to every value, so it means neither charging
        // nor, without a line-power device, running on battery.
        state.charging = batteryState == charging;
        // Without a line-power device to ask, the battery's own state says where power comes from.
        state.onBattery = anyLinePower ? !online
                                       : (batteryState == discharging || batteryState == empty ||
                                          batteryState == pendingDischarge);
        state.minutesLeft = minutes(*display, QStringLiteral("TimeToEmpty"));
        state.minutesToFull = minutes(*display, QStringLiteral("TimeToFull"));
        // While charging on the adapter the rate is what flows into the battery. UPower tells
        // nothing of the adapter's own wattage or of the system's draw.
        const auto rate = busNumber(*display, QStringLiteral("EnergyRate"));
        if (state.charging && !state.onBattery && rate && *rate > 0) state.batteryWatts = std::min(*rate, 1e4);
    }
    if (!state.onBattery && !adapter.isEmpty()) state.adapterName = adapter.toStdString();
    if (state.hasBattery && !state.onBattery) {
        state.fullyCharged = batteryState == fullyCharged;
        if (batteryState == pendingCharge) state.chargeNote = signals::PowerState::ChargeNote::notCharging;
    }
    if (state.hasBattery) readHealth(devices, state);
    return state;
}

std::vector<signals::AccessoryInfo> accessoriesOf(const ObjectTable& devices) {
    static constexpr unsigned inputKinds[] = {mouse, keyboard, tablet, pen, touchpad, headset, headphones, remoteControl};
    // Keyed by identity, so a device listed under two paths shows once, with the later path's
    // values.
    std::map<std::string, signals::AccessoryInfo> byId;
    eachDevice(devices, [&](const QVariantMap& device) {
        const auto kind = kindOf(device);
        if (!kind || std::ranges::find(inputKinds, *kind) == std::end(inputKinds)) return;
        const auto level = wholePercent(device, percentageKey);
        const QString name = busText(device, QStringLiteral("Model"));
        if (!level || name.isEmpty()) return;
        const QString serial = busText(device, QStringLiteral("Serial"));
        signals::AccessoryInfo info{.id = (serial.isEmpty() ? name : serial).toStdString(),
                                    .name = name.toStdString(),
                                    .level = *level};
        byId[info.id] = std::move(info);
    });
    std::vector<signals::AccessoryInfo> accessories;
    for (auto& [id, info] : byId) accessories.push_back(std::move(info));
    // The map hands them over in id order, and the stable sort keeps that order among equal names,
    // so two mice of one model don't swap places between readings.
    std::ranges::stable_sort(accessories, {}, &signals::AccessoryInfo::name);
    return accessories;
}

std::vector<signals::ControllerInfo> controllersOf(const ObjectTable& devices) {
    std::vector<signals::ControllerInfo> controllers;
    int position = 0;
    eachDevice(devices, [&](const QVariantMap& device) {
        if (!hasKind(device, gamingInput)) return;
        // The position is taken before the checks below, so a controller without a battery level
        // still uses up a number: if the first tells no level, the second, with the model Pad,
        // gets the id Pad-1. The other ids therefore don't shift when one controller starts or
        // stops telling its level.
        const int index = position++;
        const auto level = wholePercent(device, percentageKey);
        // Only an explicit false drops the controller; a missing IsPresent counts as present.
        if (!level || busFlag(device, QStringLiteral("IsPresent")) == false) return;
        QString name = busText(device, QStringLiteral("Model"));
        if (name.isEmpty()) name = busText(device, QStringLiteral("Vendor"));
        const auto state = static_cast<unsigned>(busNumber(device, stateKey).value_or(0));
        controllers.push_back({
            .id = (name.isEmpty() ? QStringLiteral("controller") : name).toStdString() + "-" + std::to_string(index),
            .name = name.isEmpty() ? std::string("Controller") : name.toStdString(),
            .battery = *level,
            .charging = state == charging || state == fullyCharged,
        });
    });
    return controllers;
}

} // namespace kobble::platform
