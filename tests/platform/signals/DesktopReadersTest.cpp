#include "platform/signals/system/PulseMicrophone.hpp"
#include "platform/signals/system/X11IdleTime.hpp"

#include "platform/x11/fixtures/XDesktop.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

TEST(X11IdleTime, ReadsTheServersIdleTimeAndNeedsAServer) {
    test::XDesktop* desktop = test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    const auto idle = X11IdleTime::open(desktop->display());
    ASSERT_TRUE(idle);
    const auto seconds = idle->seconds();
    ASSERT_TRUE(seconds);
    EXPECT_GE(*seconds, 0);
    EXPECT_LT(*seconds, 3600) << "the server started with this test process";

    EXPECT_EQ(X11IdleTime::open(":4242"), nullptr);
}

// Points the sound server address somewhere for one test.
class PulseServerAddress {
public:
    explicit PulseServerAddress(const char* address) {
        if (const char* old = std::getenv("PULSE_SERVER")) old_ = old;
        ::setenv("PULSE_SERVER", address, 1);
    }
    ~PulseServerAddress() {
        if (old_) {
            ::setenv("PULSE_SERVER", old_->c_str(), 1);
        } else {
            ::unsetenv("PULSE_SERVER");
        }
    }

private:
    std::optional<std::string> old_;
};

TEST(PulseMicrophone, WithoutASoundServerItNeverAnswers) {
    PulseServerAddress nowhere("unix:/nonexistent/kobble/pulse/native");
    PulseMicrophone microphone;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!microphone.failed() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_TRUE(microphone.failed());
    EXPECT_EQ(microphone.inUse(), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
