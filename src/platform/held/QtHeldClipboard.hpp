#pragma once

#include "app/held/HeldClipboard.hpp"
#include "platform/held/HeldMimeData.hpp"

class QMimeData;

namespace kobble::platform {

// The desktop's clipboard through Qt; a held secret goes back marked for password managers (see
// `heldMime`). Main thread only, with a Qt application running.
class QtHeldClipboard final : public app::HeldClipboard {
public:
    static constexpr const char* concealedType = heldMime::concealedType;

    app::ClipboardContent read() const override;
    app::ClipboardContent readSelection() const override;
    // What a clipboard, a selection or a drag offers; nothing for none.
    static app::ClipboardContent contentOf(const QMimeData* data);
    void writeText(const std::string& text, bool concealed) override;
    void writePng(const core::Bytes& png) override;
    void writeFiles(const std::vector<std::string>& paths) override;
};

} // namespace kobble::platform
