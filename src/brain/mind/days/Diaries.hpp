#pragma once

#include "brain/household/Household.hpp"
#include "brain/pets/DiaryEntry.hpp"
#include "core/Uuid.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace kobble::brain {

inline constexpr std::size_t diaryLinesPerPage = 4;
inline constexpr std::size_t diaryPagesPerPet = 90;

// The page the pet would write for `day`: its most salient memories of the day, in the order they
// happened. None for a pet not in the household or one that had not joined yet.
std::optional<DiaryEntry> diaryEntry(const Household& household, const core::Uuid& pet, int day);
// The pages of every pet that keeps a diary: not strays, nor pets in the box or away visiting.
std::vector<DiaryEntry> diaryEntries(const Household& household, int day);
// Stores the day's pages, blank ones only when the user came by, keeping each pet's newest pages
// and dropping those of pets that left.
void writeDiaries(Household& household, int day, bool userCameBy);
// The pet's stored pages, newest first.
std::vector<DiaryEntry> diary(const Household& household, const core::Uuid& pet);

} // namespace kobble::brain
