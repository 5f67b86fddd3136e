#include "stage/reports/StageReports.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace kobble::stage {

struct ReportSlot {
    std::type_index type;
    std::function<void(const void*, void*)> call; // empty once let go
};

// Handlers by the report or question they take, oldest first.
struct ReportTable {
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<ReportSlot>>> slots;
};

Hearing::Hearing(std::weak_ptr<ReportTable> table, std::shared_ptr<ReportSlot> slot)
    : table_(std::move(table)), slot_(std::move(slot)) {}

Hearing& Hearing::operator=(Hearing&& other) noexcept {
    if (this != &other) {
        release();
        table_ = std::move(other.table_);
        slot_ = std::move(other.slot_);
    }
    return *this;
}

Hearing::~Hearing() { release(); }

void Hearing::release() {
    if (!slot_) return;
    // A report on its way to this handler right now must not reach it either.
    slot_->call = nullptr;
    if (const auto table = table_.lock()) std::erase(table->slots[slot_->type], slot_);
    slot_.reset();
}

StageReports::StageReports() : table_(std::make_shared<ReportTable>()) {}

StageReports::~StageReports() = default;

void StageReports::clear() {
    for (auto& [type, slots] : table_->slots)
        for (auto& slot : slots) slot->call = nullptr;
    table_->slots.clear();
}

bool StageReports::deliver(std::type_index type, const void* report) {
    const auto found = table_->slots.find(type);
    if (found == table_->slots.end() || found->second.empty()) return false;
    // A handler may start or stop hearing while the report goes round.
    const auto hearers = found->second;
    for (const auto& slot : hearers)
        if (slot->call) slot->call(report, nullptr);
    return true;
}

bool StageReports::consult(std::type_index type, const void* question, void* answer) {
    const auto found = table_->slots.find(type);
    if (found == table_->slots.end() || found->second.empty()) return false;
    const auto answerer = found->second.back();
    answerer->call(question, answer);
    return true;
}

Hearing StageReports::add(std::type_index type, Call call) {
    auto slot = std::make_shared<ReportSlot>(ReportSlot{type, std::move(call)});
    table_->slots[type].push_back(slot);
    return Hearing(table_, std::move(slot));
}

} // namespace kobble::stage
