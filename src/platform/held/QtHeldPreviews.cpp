/*
 * Makes previews on the worker queue and posts each result to the main queue, where `done` runs.
 */
#include "platform/held/QtHeldPreviews.hpp"

#include "platform/held/HeldPreviewMaker.hpp"

namespace kobble::platform {

void QtHeldPreviews::make(const std::string& path, stage::HeldFileClass fileClass,
                          std::function<void(app::HeldPreview)> done) {
    // The job is mutable so that `done` can be moved on into the second post.
    queue_.post([this, path, fileClass, done = std::move(done)]() mutable {
        auto preview = previews::ofFile(path, fileClass);
        main_.post([done = std::move(done), preview = std::move(preview)] { done(preview); });
    });
}

void QtHeldPreviews::makeFromImage(const core::Bytes& image,
                                   std::function<void(std::optional<app::HeldPreview>)> done) {
    // QByteArray copies the bytes here, as the caller's `image` may be gone when the job runs.
    queue_.post([this, bytes = QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size())),
                 done = std::move(done)]() mutable {
        auto preview = previews::fromImageData(bytes);
        main_.post([done = std::move(done), preview = std::move(preview)] { done(preview); });
    });
}

} // namespace kobble::platform
