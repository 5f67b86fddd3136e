/*
 * Checks how SystemInterfaces sorts network devices into kinds, using a made-up device folder so
 * that the result does not depend on the computer, and then checks its real listing against the
 * system's own indexes.
 */
#include "platform/nearby/SystemInterfaces.hpp"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <net/if.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using nearby::NearbyInterfaceKind;
namespace fs = std::filesystem;

// A device folder in /sys/class/net's form.
struct Devices {
    // Declared before root, which is built from its path; the folder is deleted when Devices goes.
    QTemporaryDir folder;
    fs::path root{folder.path().toStdString()};

    void add(const std::string& name, const std::string& type, const std::string& devtype = {},
             bool wireless = false) {
        const fs::path device = root / name;
        fs::create_directories(device);
        std::ofstream(device / "type") << type << "\n";
        std::ofstream uevent(device / "uevent");
        // DEVTYPE is written only when given, so eth0 and veth1 get a uevent without one.
        uevent << "INTERFACE=" << name << "\n";
        if (!devtype.empty()) uevent << "DEVTYPE=" << devtype << "\n";
        if (wireless) fs::create_directories(device / "wireless");
    }
};

TEST(SystemInterfaces, KindsComeFromTheDeviceFolder) {
    Devices devices;
    devices.add("eth0", "1");
    devices.add("veth1", "1");
    devices.add("wlan0", "1", "wlan", true);
    devices.add("wlp2s0", "1", "wlan");
    devices.add("br0", "1", "bridge");
    devices.add("wwan0", "1", "wwan");
    devices.add("tun0", "65534");
    devices.add("lo", "772");
    struct Case {
        const char* name;
        NearbyInterfaceKind kind;
    };
    // Type 1 alone is not enough for wired: br0 and wwan0 have it too, but their DEVTYPE makes
    // them other. For wlp2s0 the DEVTYPE "wlan" suffices without a wireless folder. Names with no
    // device folder of their own, such as "gone0", ".." or the empty name, give other.
    const Case cases[] = {{"eth0", NearbyInterfaceKind::wired},   {"veth1", NearbyInterfaceKind::wired},
                          {"wlan0", NearbyInterfaceKind::wifi},   {"wlp2s0", NearbyInterfaceKind::wifi},
                          {"br0", NearbyInterfaceKind::other},    {"wwan0", NearbyInterfaceKind::other},
                          {"tun0", NearbyInterfaceKind::other},   {"lo", NearbyInterfaceKind::other},
                          {"gone0", NearbyInterfaceKind::other},  {"..", NearbyInterfaceKind::other},
                          {"../eth0", NearbyInterfaceKind::other}, {"", NearbyInterfaceKind::other}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SystemInterfaces::kindOf(devices.root, c.name), c.kind);
    }
}

TEST(SystemInterfaces, ListsTheSystemsInterfacesWithTheirIndexes) {
    // The interfaces differ from computer to computer, so each entry is checked for consistency
    // instead of against a fixed list. Loopback and interfaces without addresses must have been
    // left out.
    for (const auto& listed : SystemInterfaces().list()) {
        SCOPED_TRACE(listed.interface.name);
        EXPECT_EQ(listed.index, int(if_nametoindex(listed.interface.name.c_str())));
        EXPECT_NE(listed.interface.name, "lo");
        EXPECT_FALSE(listed.interface.addresses.empty());
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
