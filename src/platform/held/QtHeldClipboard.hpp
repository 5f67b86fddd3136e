#pragma once

#include "app/held/HeldClipboard.hpp"

class QMimeData;

namespace kobble::platform {

// The desktop's clipboard through Qt. Password managers mark what they copy with the
// "x-kde-passwordManagerHint" type; a held secret goes back with it, so clipboard histories keep
// no copy. Main thread only, with a Qt application running.
class QtHeldClipboard final : public app::HeldClipboard {
public:
    static constexpr const char* concealedType = "x-kde-passwordManagerHint";

    app::ClipboardContent read() const override;
    app::ClipboardContent readSelection() const override;
    // What a clipboard, a selection or a drag offers; nothing for none.
    static app::ClipboardContent contentOf(const QMimeData* data);
    void writeText(const std::string& text, bool concealed) override;
    void writePng(const core::Bytes& png) override;
    void writeFiles(const std::vector<std::string>& paths) override;
};

} // namespace kobble::platform
