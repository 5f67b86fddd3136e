/*
 * Requests a small picture for a held image or file and puts it into the list when it is ready.
 * The result comes through a callback that knows the item by id, so the item is looked up again
 * before it is changed, stored and shown.
 */
#include "app/held/LiveHeldItems.hpp"

#include "app/services/stage/StageGlue.hpp"

#include <algorithm>
#include <filesystem>

namespace kobble::app {

void LiveHeldItems::makePreview(const core::Uuid& held) {
    const auto* found = item(held);
    // An item that has a preview keeps it, so repeated calls make no new one.
    if (!found || found->preview || !parts_.previews) return;
    if (found->kind == HeldItem::Kind::image && found->imageData) {
        parts_.previews->makeFromImage(
            found->imageData->bytes, [this, held, alive = std::weak_ptr<int>(alive_)](std::optional<HeldPreview> preview) {
                // No preview leaves the item unchanged, so a later call may try again; the weak
                // pointer guards against this object having gone meanwhile.
                if (preview && alive.lock()) setPreview(*preview, held);
            });
        return;
    }
    if (found->kind != HeldItem::Kind::file) return;
    const auto fileClass = found->fileClass();
    if (!fileClass || !stage::hasPicture(*fileClass) || found->paths.empty()) return;
    std::error_code error;
    // A missing file gets no preview, so the next start tries again.
    if (!std::filesystem::exists(found->paths.front(), error)) return;
    parts_.previews->make(found->paths.front(), *fileClass,
                          [this, held, alive = std::weak_ptr<int>(alive_)](HeldPreview preview) {
                              if (alive.lock()) setPreview(preview, held);
                          });
}

void LiveHeldItems::setPreview(const HeldPreview& preview, const core::Uuid& held) {
    const auto found = std::ranges::find(items_, held, &HeldItem::id);
    if (found == items_.end()) return; // taken back or let go meanwhile
    found->preview = preview;
    store();
    show(*found);
}

} // namespace kobble::app
