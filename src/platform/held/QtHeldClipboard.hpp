#pragma once

#include "app/held/HeldClipboard.hpp"

namespace kobble::platform {

// The desktop's clipboard through Qt. Password managers mark what they copy with the
// "x-kde-passwordManagerHint" type; a held secret goes back with it, so clipboard histories keep
// no copy. Main thread only, with a Qt application running.
class QtHeldClipboard final : public app::HeldClipboard {
public:
    static constexpr const char* concealedType = "x-kde-passwordManagerHint";

    app::ClipboardContent read() const override;
    void writeText(const std::string& text, bool concealed) override;
    void writePng(const core::Bytes& png) override;
    void writeFiles(const std::vector<std::string>& paths) override;
};

} // namespace kobble::platform
