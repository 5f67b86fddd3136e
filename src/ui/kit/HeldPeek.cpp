#include "ui/kit/HeldPeek.hpp"

#include "content/text/Localization.hpp"

#include <QImage>

#include <algorithm>

namespace kobble::ui {

namespace {

bool decodes(const core::Bytes& bytes) {
    return !QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())).isNull();
}

} // namespace

HeldPeek heldPeek(const std::vector<app::HeldItem>& items, const core::Uuid& item,
                  const std::function<std::string(const core::Uuid&)>& petName) {
    const auto found = std::ranges::find(items, item, &app::HeldItem::id);
    if (found == items.end()) return {};
    HeldPeek peek{.found = true,
                  .holder = content::L("{name} is holding", {{"name", petName(found->pet)}}),
                  .text = found->text.value_or(found->title),
                  .detail = found->detail};
    if (found->secret) {
        peek.content = HeldPeek::Content::secret;
        peek.text = content::L("A private thing. Copy it back to paste it.");
        return peek;
    }
    if (found->kind == app::HeldItem::Kind::image) {
        const auto& bytes = found->imageData ? found->imageData : found->iconData;
        if (bytes && decodes(bytes->bytes)) {
            peek.content = HeldPeek::Content::image;
            peek.image = bytes->bytes;
            peek.imageTitle = found->title;
        }
    }
    return peek;
}

} // namespace kobble::ui
