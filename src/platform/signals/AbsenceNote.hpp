#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace kobble::platform {

// Says once per source object that what it reads is not there, so the log tells why a source
// stays quiet without a line at every start or re-read.
class AbsenceNote {
public:
    explicit AbsenceNote(std::string source) : source_(std::move(source)) {}
    void say(std::string_view what);

private:
    std::string source_;
    std::once_flag said_;
};

} // namespace kobble::platform
