/*
 * Runs a sync pass as a chain of asynchronous steps: the index is fetched and read, packs it no
 * longer names are removed, and the chosen ones are then fetched and taken one by one. A shared
 * Pass carries the state from callback to callback, and its generation is compared with the
 * object's along the way, so raising the counter is enough to stop it. While the object lives, a
 * pass has to end in finish, which clears the running flag and starts a waiting pass.
 */
#include "app/packs/LivePacks.hpp"

#include "core/Log.hpp"

#include <algorithm>
#include <variant>

namespace kobble::app {

using content::PackIndex;

// One sync from the index to its last pack.
struct LivePacks::Pass {
    std::uint64_t generation = 0;
    std::vector<PackIndex::Entry> chosen;
    std::size_t next = 0;
    // Counts the whole index, so packs already current or refused for their id are in it too.
    std::size_t listed = 0;
    int stored = 0;
    std::vector<std::string> forged; // passed over as their signature does not check
    // Empty until the index has been read and the trial content made; takePack runs only after
    // that.
    std::optional<content::ContentBundle> trial;
};

namespace {

void logPacks(const std::string& message) { core::log(core::LogLevel::error, content::PackStore::logCategory, message); }

} // namespace

PackDownloads::~PackDownloads() = default;

LivePacks::LivePacks(const OnlineState& online, Setup setup, std::unique_ptr<PackDownloads> downloads,
                     std::vector<std::string> applied)
    : online_(online), setup_(std::move(setup)), downloads_(std::move(downloads)), applied_(std::move(applied)) {}

LivePacks::~LivePacks() = default;

// Lets url and takePack dereference the service base and the key unchecked, since syncPacks starts
// or queues a pass only when this holds.
bool LivePacks::configured() const {
    // A domain of the documentation's examples is a build that must not call out.
    return setup_.key && setup_.serviceBase && !(setup_.domain && setup_.domain->find("example") != std::string::npos);
}

std::string LivePacks::url(std::string_view path) const {
    const std::string& base = *setup_.serviceBase;
    return base + (base.ends_with('/') ? "" : "/") + std::string(path);
}

void LivePacks::syncPacks() {
    if (!online_.online() || !configured()) return;
    if (running_) {
        // A count and not a flag: three calls during one pass give three more passes, one after
        // another.
        ++waiting_;
        return;
    }
    startPass();
}

// Neither aborts the download under way nor clears the waiting count. The old pass ends at its
// next check, and a waiting one then starts with the new generation, so it runs if the program is
// online again by then.
void LivePacks::cancelSync() { ++generation_; }

bool LivePacks::goesOn(const Pass& pass) const { return pass.generation == generation_ && online_.online(); }

void LivePacks::startPass() {
    running_ = true;
    auto pass = std::make_shared<Pass>();
    pass->generation = generation_;
    // A waiting pass can get its turn after the program went offline; it ends here without a
    // request.
    if (!goesOn(*pass)) return finish();
    // The answer may come when this object is gone, so the weak pointer is tested before any
    // member is touched.
    downloads_->get(url(indexPath), [this, alive = std::weak_ptr(alive_), pass](std::optional<Reply> reply) {
        if (!alive.expired()) readIndex(pass, std::move(reply));
    });
}

void LivePacks::readIndex(std::shared_ptr<Pass> pass, std::optional<Reply> reply) {
    if (!goesOn(*pass) || !reply || reply->status != 200) return finish();
    const auto index = PackIndex::read(reply->body);
    if (!index) {
        logPacks("the pack index could not be read: " + index.error());
        return finish();
    }
    const auto installed = setup_.store->installed();
    // Reached only with an index that was read whole, so a failed or unreadable answer removes
    // nothing.
    for (const auto& [pack, file] : installed) {
        if (std::ranges::find(index->packs, pack.id, &PackIndex::Entry::id) != index->packs.end()) continue;
        setup_.store->remove(pack.id);
        changed_ = true;
    }
    auto trial = setup_.trial();
    // Without trial content no pack could be checked, so nothing is fetched; the removals above
    // stand.
    if (!trial) return finish();
    pass->trial = std::move(*trial);
    pass->listed = index->packs.size();
    for (const auto& entry : index->packs) {
        // An id names a path of the service and a file here: one that could not is never fetched.
        if (!content::PackStore::validId(entry.id)) {
            logPacks("pack " + entry.id + " refused: its id may not name a file");
            continue;
        }
        // With version 3 installed, a listed 3 is skipped and a listed 4 is fetched; a listed 2
        // does not replace the 3.
        const bool current = std::ranges::any_of(installed, [&](const content::PackStore::Installed& kept) {
            return kept.pack.id == entry.id && kept.pack.version >= entry.version;
        });
        if (!current) pass->chosen.push_back(entry);
    }
    fetchNext(std::move(pass));
}

void LivePacks::fetchNext(std::shared_ptr<Pass> pass) {
    if (pass->next == pass->chosen.size()) {
        // Only a pass that gets through its whole list writes these results; a stopped one leaves
        // the last summary and the forged ids of the pass before.
        lastSync_ = "Checked: " + std::to_string(pass->listed) + " packs, " + std::to_string(pass->stored) + " new.";
        core::log(core::LogLevel::info, content::PackStore::logCategory, *lastSync_);
        forged_ = std::move(pass->forged);
        return finish();
    }
    if (!goesOn(*pass)) return finish();
    // The position moves on before the answer comes, so a pack that fails is not asked for again
    // in this pass.
    const PackIndex::Entry entry = pass->chosen[pass->next++];
    downloads_->get(url(std::string(indexPath) + "/" + entry.id),
                    [this, alive = std::weak_ptr(alive_), pass, entry](std::optional<Reply> reply) {
                        if (!alive.expired()) takePack(pass, entry, std::move(reply));
                    });
}

void LivePacks::takePack(std::shared_ptr<Pass> pass, const PackIndex::Entry& entry, std::optional<Reply> reply) {
    // An answer that came after going offline counts as none: the pass stops here.
    if (!goesOn(*pass)) return finish();
    // A pack that does not come, does not verify or breaks the rules is tried again next time.
    const auto envelope = reply && reply->status == 200 && reply->body.size() <= maximumPackBytes
                              ? core::decodeText<content::ContentPack::Signed>(reply->body)
                              : std::unexpected(core::DecodeError{});
    const auto pack = envelope ? content::ContentPack::verify(*envelope, *setup_.key)
                               : std::unexpected(content::ContentPack::PackError{});
    // Only an envelope that decoded but did not verify is logged here; a missing, oversized or
    // undecodable answer is passed over silently. Of the logged ones, just those with a bad
    // signature count as forged.
    if (envelope && !pack) {
        logPacks("pack " + entry.id + " refused: " + pack.error().description());
        if (std::holds_alternative<content::ContentPack::PackError::BadSignature>(pack.error().reason))
            pass->forged.push_back(entry.id);
    }
    if (pack) {
        const auto checked = pass->trial->check(*pack);
        // Stored under the id inside the signed pack, not the one the list gave.
        const auto saved = checked ? setup_.store->save(*envelope, pack->id)
                                   : std::unexpected(checked.error().description());
        if (saved) {
            changed_ = true;
            ++pass->stored;
        } else {
            logPacks("pack " + entry.id + " refused: " + saved.error());
        }
    }
    fetchNext(std::move(pass));
}

// Clears the flag first, so with nothing waiting the next syncPacks starts at once instead of
// queueing. Otherwise one waiting pass is taken off the count and started.
void LivePacks::finish() {
    running_ = false;
    if (waiting_ == 0) return;
    --waiting_;
    startPass();
}

} // namespace kobble::app
