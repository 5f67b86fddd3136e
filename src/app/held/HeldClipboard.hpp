#pragma once

#include "core/text/Base64.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// What the clipboard offers, as far as a pet can hold it.
struct ClipboardContent {
    // The copying program marked it as a password or the like.
    bool concealed = false;
    // Local paths, when everything offered is a file.
    std::vector<std::string> files;
    std::optional<core::Bytes> png;
    std::optional<std::string> text;
    bool operator==(const ClipboardContent&) const = default;
};

// The desktop's clipboard, where held things are read from and given back to. Main thread only.
class HeldClipboard {
public:
    virtual ~HeldClipboard() = default;
    virtual ClipboardContent read() const = 0;
    // What is selected now (the desktop's primary selection); nothing where there is none.
    virtual ClipboardContent readSelection() const { return {}; }
    // A concealed text is given back marked as one, so clipboard managers keep no history of it.
    virtual void writeText(const std::string& text, bool concealed) = 0;
    virtual void writePng(const core::Bytes& png) = 0;
    virtual void writeFiles(const std::vector<std::string>& paths) = 0;
};

} // namespace kobble::app
