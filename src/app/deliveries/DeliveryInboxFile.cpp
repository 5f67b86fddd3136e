/*
 * Keeps the delivery inbox in one private file, reading it under a size cap and writing it back
 * whole. Loading falls back to an empty inbox without a report, while saving returns its error to
 * the caller.
 */
#include "app/deliveries/DeliveryInboxFile.hpp"

#include "core/AppFolders.hpp"
#include "core/text/Base64.hpp"
#include "persistence/backups/Files.hpp"

#include <string_view>

namespace kobble::app {

std::expected<std::filesystem::path, std::error_code> DeliveryInboxFile::path() {
    auto data = core::appDataFolder();
    if (!data) return std::unexpected(data.error());
    const std::filesystem::path folder = *data / "Deliveries";
    // A folder that cannot be made shows when the file is written.
    (void)persistence::detail::makePrivateFolder(folder);
    return folder / "inbox.json";
}

deliveries::DeliveryInbox DeliveryInboxFile::load(const std::filesystem::path& file, core::Date now) {
    const auto bytes = persistence::detail::readFile(file, deliveries::DeliveryInbox::maxFileBytes);
    if (!bytes) return {};
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return deliveries::DeliveryInbox::read(text, now);
}

persistence::Result<void> DeliveryInboxFile::save(const std::filesystem::path& file,
                                                  const deliveries::DeliveryInbox& inbox) {
    // The text is made before the disk is touched, so an inbox that cannot be written as text
    // leaves the old file as it was.
    auto text = inbox.text();
    if (!text) return std::unexpected(persistence::StoreError(std::move(text.error())));
    auto folder = persistence::detail::makePrivateFolder(file.parent_path());
    if (!folder) return folder;
    return persistence::detail::writeFileAtomically(file, core::bytesOf(*text));
}

void DeliveryInboxFile::erase(const std::filesystem::path& file) {
    // The overload taking an error code does not throw for a file system error, and the code is
    // then dropped.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

} // namespace kobble::app
