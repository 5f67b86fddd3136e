#pragma once

#include "app/doors/OnlineState.hpp"
#include "app/model/ModelRounds.hpp"
#include "app/packs/ContentPacks.hpp"
#include "app/packs/PackDownloads.hpp"
#include "content/bundle/ContentPack.hpp"
#include "content/packs/PackIndex.hpp"
#include "content/packs/PackStore.hpp"
#include "core/Ed25519.hpp"
#include "protocol/Routes.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

class AppModel;

// The content packs in the program: the labels of those applied at this start, and the sync that
// keeps the packs folder in step with the service's list. A pass deletes the packs the list no
// longer names, fetches those missing or older, one after another, and stores each that verifies
// with the packs key and passes the content rules; what it stores takes effect at the next start.
// One that does not verify is named in the log, and kept among the forged until the next pass.
// Passes never overlap: one asked for while another runs follows it. The model's start on the
// desktop and its going online sync; its going offline stops the sync. Main thread only.
class LivePacks final : public ContentPacks, public ModelRounds {
public:
    using Reply = PackReply;

    // Where the packs come from and where they are kept.
    struct Setup {
        std::optional<core::ed25519::PublicKey> key;
        std::optional<std::string> domain;
        std::optional<std::string> serviceBase;
        std::shared_ptr<const content::PackStore> store;
        // The program's own content in English, which each fetched pack must keep within the rules.
        content::PackStore::TrialContent trial;
    };
    static constexpr std::string_view indexPath = protocol::relativePath(protocol::route::packIndex);
    // A pack's answer larger than this is none of ours.
    static constexpr std::size_t maximumPackBytes = content::PackStore::maximumPackBytes;

    // A pass runs only while `online` says the program may reach out, and fetches through
    // `downloads`.
    LivePacks(const OnlineState& online, Setup setup, std::unique_ptr<PackDownloads> downloads,
              std::vector<std::string> applied);
    ~LivePacks() override;
    LivePacks(const LivePacks&) = delete;
    LivePacks& operator=(const LivePacks&) = delete;

    std::vector<std::string> applied() const override { return applied_; }
    bool changedSinceStart() const override { return changed_; }
    std::vector<std::string> forged() const override { return forged_; }
    void syncPacks() override;
    void cancelSync() override;
    void started(bool desktop) override {
        if (desktop) syncPacks();
    }
    void wentOnline() override { syncPacks(); }
    void wentOffline() override { cancelSync(); }

    // Whether a sync may run at all: a packs key, a service address and a real domain.
    bool configured() const;
    // The last pass that ran to its end: "Checked: N packs, M new."
    const std::optional<std::string>& lastSync() const { return lastSync_; }

private:
    struct Pass;
    void startPass();
    bool goesOn(const Pass& pass) const;
    void readIndex(std::shared_ptr<Pass> pass, std::optional<Reply> reply);
    void fetchNext(std::shared_ptr<Pass> pass);
    void takePack(std::shared_ptr<Pass> pass, const content::PackIndex::Entry& entry, std::optional<Reply> reply);
    void finish();
    std::string url(std::string_view path) const;

    const OnlineState& online_;
    Setup setup_;
    std::unique_ptr<PackDownloads> downloads_;
    std::vector<std::string> applied_;
    bool changed_ = false;
    std::optional<std::string> lastSync_;
    std::vector<std::string> forged_;
    bool running_ = false;
    int waiting_ = 0;        // passes asked for while one runs
    std::uint64_t generation_ = 0; // a cancel starts a new one; a pass of an older one stops
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
