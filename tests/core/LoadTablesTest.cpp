#include "core/LoadTables.hpp"
#include "heap/HeapCounter.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

std::uintptr_t pageOf(const void* at) {
    return reinterpret_cast<std::uintptr_t>(at) & ~(static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)) - 1);
}

// Whether the page at `page` is mapped in this process now (its page-map entry's present bit).
bool resident(std::uintptr_t page) {
    std::FILE* map = std::fopen("/proc/self/pagemap", "rb");
    if (!map) return false;
    std::uint64_t entry = 0;
    const bool read =
        std::fseek(map, static_cast<long>(page / sysconf(_SC_PAGESIZE) * sizeof entry), SEEK_SET) == 0 &&
        std::fread(&entry, sizeof entry, 1, map) == 1;
    std::fclose(map);
    return read && (entry >> 63) != 0;
}

// The pages of every loaded object's writable and relocated-then-protected segments.
std::vector<std::uintptr_t> writtenPages() {
    std::vector<std::uintptr_t> pages;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            auto& all = *static_cast<std::vector<std::uintptr_t>*>(out);
            const auto size = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const bool written =
                    segment.p_type == PT_GNU_RELRO || (segment.p_type == PT_LOAD && (segment.p_flags & PF_W));
                if (!written) continue;
                const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
                for (std::uintptr_t page = pageOf(reinterpret_cast<void*>(begin));
                     page < begin + segment.p_filesz; page += size)
                    all.push_back(page);
            }
            return 0;
        },
        &pages);
    return pages;
}

TEST(LoadTables, ASymbolTablesPageGoesAndComesBackFromItsFileAsItWas) {
    // The C library's own entry for fopen lies in its symbol table, which loading read.
    Dl_info info{};
    void* entry = nullptr;
    ASSERT_NE(dladdr1(reinterpret_cast<void*>(&fopen), &info, &entry, RTLD_DL_SYMENT), 0);
    ASSERT_NE(entry, nullptr);
    const std::uintptr_t page = pageOf(entry);
    const long size = sysconf(_SC_PAGESIZE);
    std::vector<char> before(static_cast<std::size_t>(size));
    std::memcpy(before.data(), reinterpret_cast<const void*>(page), before.size());
    ASSERT_TRUE(resident(page));

    EXPECT_GT(giveBackLoadTables(), 0U);

    EXPECT_FALSE(resident(page));
    EXPECT_EQ(std::memcmp(before.data(), reinterpret_cast<const void*>(page), before.size()), 0);
    // What reads the tables afterwards still finds what it looks for.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "fopen"), reinterpret_cast<void*>(&fopen));
    EXPECT_THROW(throw std::runtime_error("after"), std::runtime_error);
}

TEST(LoadTables, APageReadAgainIsLetGoAgainByTheNextCall) {
    Dl_info info{};
    void* entry = nullptr;
    ASSERT_NE(dladdr1(reinterpret_cast<void*>(&fclose), &info, &entry, RTLD_DL_SYMENT), 0);
    const std::uintptr_t page = pageOf(entry);
    for (int call = 0; call < 2; ++call) {
        volatile char read = *static_cast<const char*>(entry);
        (void)read;
        ASSERT_TRUE(resident(page));
        EXPECT_GT(giveBackLoadTables(), 0U);
        EXPECT_FALSE(resident(page)) << "call " << call;
    }
}

TEST(LoadTables, NoPageTheLoaderOrTheProgramWroteIsLetGo) {
    std::vector<std::uintptr_t> written;
    for (const std::uintptr_t page : writtenPages())
        if (resident(page)) written.push_back(page);
    ASSERT_FALSE(written.empty());

    giveBackLoadTables();

    for (const std::uintptr_t page : written)
        EXPECT_TRUE(resident(page)) << std::hex << page;
}

// Called every half minute: with nothing loaded or unloaded since the last call it lists nothing
// anew, leaving no blocks among the heap's free pages; a library loaded since is found, and its
// tables let go too.
TEST(LoadTables, ACallWithNothingNewLoadedAllocatesNothingAndOneAfterALoadFindsIt) {
    giveBackLoadTables();
    const std::size_t before = bench::heapAllocations;
    giveBackLoadTables();
    EXPECT_EQ(bench::heapAllocations - before, 0U);

    void* library = dlopen("libanl.so.1", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    void* lookup = dlsym(library, "getaddrinfo_a");
    ASSERT_NE(lookup, nullptr);
    Dl_info info{};
    void* entry = nullptr;
    ASSERT_NE(dladdr1(lookup, &info, &entry, RTLD_DL_SYMENT), 0);
    volatile char read = *static_cast<const char*>(entry);
    (void)read;
    const std::uintptr_t page = pageOf(entry);
    ASSERT_TRUE(resident(page));
    giveBackLoadTables();
    EXPECT_FALSE(resident(page));
    dlclose(library);
}

// A list made anew (a library gone here, as one comes when a window first opens) takes its blocks
// in one piece, not one per object and table, which would fall wherever the heap has room.
TEST(LoadTables, AListMadeAnewTakesItsMemoryInOnePiece) {
    void* library = dlopen("libanl.so.1", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    giveBackLoadTables(); // every object's pages worked out
    dlclose(library);
    ASSERT_EQ(dlopen("libanl.so.1", RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
    const std::size_t before = bench::heapAllocations;
    giveBackLoadTables();
    EXPECT_LE(bench::heapAllocations - before, 3U);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
