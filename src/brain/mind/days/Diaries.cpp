/*
 * Turns a day's memories into one diary page per pet and keeps a bounded store of pages in the
 * household. writeDiaries builds the fresh pages, merges them with the stored ones and replaces
 * the store, while diary reads one pet's pages back. The store is grouped by pet in household
 * order and runs oldest to newest within a pet, so diary has to sort to give the newest first.
 */
#include "brain/mind/days/Diaries.hpp"

#include "brain/mind/moods/ComfortStyle.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>

namespace kobble::brain {

namespace {

// A day holding nothing but these kinds gives a page without lines, which counts as blank.
bool leftOutOfDiary(MemoryKind kind) {
    return kind == MemoryKind::checkIn || kind == MemoryKind::brb;
}

bool keepsDiary(const Pet& pet) {
    return !pet.isStray && !pet.status.is<PetStatus::InBox>() && !pet.status.is<PetStatus::Visiting>();
}

} // namespace

std::optional<DiaryEntry> diaryEntry(const Household& household, const core::Uuid& petID, int day) {
    const Pet* pet = household.pet(petID);
    if (pet == nullptr || day < pet->joinedDay) return std::nullopt;
    std::vector<std::size_t> picked;
    for (std::size_t i = 0; i < household.memories.size(); ++i) {
        const Memory& m = household.memories[i];
        if (m.owner == petID && m.day == day && !leftOutOfDiary(m.kind)) picked.push_back(i);
    }
    // Most salient first; of equals, the later one.
    std::ranges::sort(picked, [&](std::size_t a, std::size_t b) {
        const double sa = household.memories[a].salience, sb = household.memories[b].salience;
        return sa != sb ? sa > sb : a > b;
    });
    // The check matters because resize would otherwise pad a short list with index 0.
    if (picked.size() > diaryLinesPerPage) picked.resize(diaryLinesPerPage);
    // Back to list order once the choice is made: picks ranked 7, 2, 9, 5 are written as 2, 5, 7,
    // 9.
    std::ranges::sort(picked);

    DiaryEntry entry{.pet = petID, .day = day, .mood = pet->mood};
    for (std::size_t i : picked)
        entry.lines.push_back(DiaryLine{household.memories[i].templateText, household.memories[i].params});
    // Depends only on the pet's id and the day, so rebuilding a page gives the same numbers. With
    // bytes 2 and 5 on day 10, opening is 62 + 70 + 5 + 13 = 150 and closing 163.
    const auto& bytes = petID.bytes();
    entry.opening = 31 * bytes[14] + 7 * day + bytes[15] + 13;
    entry.closing = entry.opening + 13;
    if (household.comfortPetID == petID)
        entry.comfort = std::string(core::enumId(comfortStyleOf(pet->traits)));
    return entry;
}

std::vector<DiaryEntry> diaryEntries(const Household& household, int day) {
    std::vector<DiaryEntry> pages;
    for (const Pet& pet : household.zida)
        if (keepsDiary(pet))
            if (auto page = diaryEntry(household, pet.id, day)) pages.push_back(std::move(*page));
    return pages;
}

void writeDiaries(Household& household, int day, bool userCameBy) {
    std::vector<DiaryEntry> fresh = diaryEntries(household, day);
    if (!userCameBy) std::erase_if(fresh, [](const DiaryEntry& page) { return page.lines.empty(); });
    // With a store present the work goes on even without fresh pages, so that pages of departed
    // pets are still dropped.
    if (fresh.empty() && !household.diaries) return;
    std::vector<DiaryEntry> old = household.diaries.value_or(std::vector<DiaryEntry>{});
    // A fresh page replaces the stored one of the same pet and day, so writing a day twice leaves
    // no duplicates.
    std::erase_if(old, [&](const DiaryEntry& page) {
        return std::ranges::any_of(
            fresh, [&](const DiaryEntry& f) { return f.pet == page.pet && f.day == page.day; });
    });
    std::vector<DiaryEntry> result;
    // Collecting by current pet is what drops the pages of strays and of pets no longer listed.
    for (const Pet& pet : household.zida) {
        if (pet.isStray) continue;
        std::vector<DiaryEntry> pages;
        for (std::vector<DiaryEntry>* source : {&old, &fresh})
            for (DiaryEntry& page : *source)
                if (page.pet == pet.id) pages.push_back(std::move(page));
        // Newest first, so that the resize cuts the oldest pages; the reversed move below then
        // restores oldest first.
        std::ranges::stable_sort(pages,
                                 [](const DiaryEntry& a, const DiaryEntry& b) { return a.day > b.day; });
        if (pages.size() > diaryPagesPerPet) pages.resize(diaryPagesPerPet);
        std::ranges::move(pages.rbegin(), pages.rend(), std::back_inserter(result));
    }
    // No pages are stored as an absent list, not an empty one.
    if (result.empty())
        household.diaries.reset();
    else
        household.diaries = std::move(result);
}

std::vector<DiaryEntry> diary(const Household& household, const core::Uuid& petID) {
    std::vector<DiaryEntry> pages;
    if (household.diaries)
        std::ranges::copy_if(*household.diaries, std::back_inserter(pages),
                             [&](const DiaryEntry& page) { return page.pet == petID; });
    std::ranges::stable_sort(pages, [](const DiaryEntry& a, const DiaryEntry& b) { return a.day > b.day; });
    return pages;
}

} // namespace kobble::brain
