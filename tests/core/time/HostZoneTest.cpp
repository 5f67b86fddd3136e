/*
 * Checks that a change of the host's time zone is noticed while the program runs, whether it comes
 * through the TZ variable or through the zone file. The first case changes TZ and asks for the
 * current calendar again. The second compares marks taken from a link in a temporary folder before
 * and after the link is replaced.
 */
#include "core/time/Calendar.hpp"
#include "core/time/HostZoneMark.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// Sets TZ for one test and puts back what it was.
class ZoneVariable {
public:
    ZoneVariable() {
        // Copied into a string because a later setenv may invalidate the pointer. An unset
        // variable stays nullopt, so the destructor can tell it from an empty one.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    ~ZoneVariable() {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
    }
    void set(const char* zone) { setenv("TZ", zone, 1); }

private:
    std::optional<std::string> saved_;
};

TEST(HostZone, TheUsersCalendarFollowsTheZoneOnceItChanges) {
    ZoneVariable tz;
    tz.set("Asia/Tokyo");
    EXPECT_EQ(Calendar::current().timeZoneId(), "Asia/Tokyo");
    // Asked twice with no change between, so a repeated call must give the same zone.
    EXPECT_EQ(Calendar::current().timeZoneId(), "Asia/Tokyo");
    tz.set("America/Denver");
    EXPECT_EQ(Calendar::current().timeZoneId(), "America/Denver");
}

TEST(HostZone, AZoneFileSetAgainOrWrittenOverChangesTheMark) {
    const fs::path dir = fs::temp_directory_path() / ("kobble-zone-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path link = dir / "localtime";
    // As a zone is set: a new link put in the old one's place.
    const auto pointAt = [&](const std::string& zone) {
        // A link cannot be created over an existing one, so it is made under another name and
        // renamed over the old.
        const fs::path next = dir / "localtime.new";
        fs::create_symlink("/usr/share/zoneinfo/" + zone, next);
        fs::rename(next, link);
    };
    EXPECT_FALSE(hostZoneMark(link.c_str()).zoneFile.exists);
    pointAt("Europe/Paris");
    const HostZoneMark paris = hostZoneMark(link.c_str());
    EXPECT_TRUE(paris.zoneFile.exists);
    // Equal while nothing has changed, otherwise the inequality below would prove nothing.
    EXPECT_EQ(hostZoneMark(link.c_str()), paris);
    pointAt("Europe/Rome");
    EXPECT_NE(hostZoneMark(link.c_str()), paris);
    fs::remove_all(dir);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
