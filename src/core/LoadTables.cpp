#include "core/LoadTables.hpp"

#if defined(__linux__)
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#endif

namespace kobble::core {

#if defined(__linux__)
namespace {

// The sections that loading reads (relocations, symbols and their hashes and versions) and those
// only an exception or a crash report reads (unwind tables).
constexpr std::array<std::string_view, 15> kTables = {
    ".rela.dyn",      ".rela.plt",      ".relr.dyn",     ".rel.dyn",  ".rel.plt",
    ".dynsym",        ".dynstr",        ".gnu.hash",     ".hash",     ".gnu.version",
    ".gnu.version_r", ".gnu.version_d", ".eh_frame_hdr", ".eh_frame", ".gcc_except_table"};
// Tables closer than this are one run: what lies between is their alignment's padding.
constexpr std::uintptr_t kPadding = 64;
// No object the loader maps has section names beyond this; a file that claims more is not read.
constexpr std::size_t kMaxNames = std::size_t{1} << 20;

struct Range {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

struct Loaded {
    std::pmr::string path; // empty for the program itself
    std::uintptr_t base = 0;
    std::pmr::vector<ElfW(Phdr)> segments;
    // The pages to let go, read from its file once while it stays loaded where it is.
    std::optional<std::pmr::vector<Range>> pages;

    bool sameAs(const Loaded& other) const {
        return path == other.path && base == other.base && segments.size() == other.segments.size() &&
               std::memcmp(segments.data(), other.segments.data(), segments.size() * sizeof(ElfW(Phdr))) == 0;
    }
};

std::uintptr_t pageSize() {
    static const auto size = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return size;
}
std::uintptr_t pageDown(std::uintptr_t at) {
    return at & ~(pageSize() - 1);
}
std::uintptr_t pageUp(std::uintptr_t at) {
    return pageDown(at + pageSize() - 1);
}

// The objects listed, every block of theirs in one run of memory of the list's own. A list is made
// anew when a library comes or goes, most often as a window first opens: one block per path and
// per table there, a hundred or so, would fall among that window's objects and keep their pages
// resident after it.
struct Listing {
    explicit Listing(std::size_t bytes) : memory(std::max<std::size_t>(bytes, 1)) {}
    std::pmr::monotonic_buffer_resource memory;
    std::pmr::vector<Loaded> objects{&memory};
};

// About what an object takes in a listing: its entry, its path and its program headers, and the
// few ranges of pages found for it later.
constexpr std::size_t kBytesAnObject = sizeof(Loaded) + 160 + 12 * sizeof(ElfW(Phdr)) + 8 * sizeof(Range);

int collect(dl_phdr_info* info, std::size_t, void* out) {
    auto& listing = *static_cast<Listing*>(out);
    std::pmr::memory_resource* memory = &listing.memory;
    listing.objects.push_back({std::pmr::string(info->dlpi_name ? info->dlpi_name : "", memory),
                               info->dlpi_addr,
                               std::pmr::vector<ElfW(Phdr)>(info->dlpi_phdr, info->dlpi_phdr + info->dlpi_phnum, memory),
                               std::nullopt});
    return 0;
}

std::size_t loadedCount() {
    std::size_t count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info*, std::size_t, void* out) {
            ++*static_cast<std::size_t*>(out);
            return 0;
        },
        &count);
    return count;
}

// Whether `known` lists the objects loaded now, in the loader's order, as they are mapped: asked
// without allocating, since a new list each call would leave its blocks wherever the heap has room
// then (among the pages a closed window freed, say), and keep those pages resident.
bool stillLoaded(const std::pmr::vector<Loaded>& known) {
    struct Walk {
        const std::pmr::vector<Loaded>& known;
        std::size_t next = 0;
        bool same = true;
    } walk{known};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            auto& w = *static_cast<Walk*>(out);
            const Loaded* object = w.next < w.known.size() ? &w.known[w.next++] : nullptr;
            w.same = object && object->path == (info->dlpi_name ? info->dlpi_name : "") &&
                     object->base == info->dlpi_addr && object->segments.size() == info->dlpi_phnum &&
                     std::memcmp(object->segments.data(), info->dlpi_phdr, info->dlpi_phnum * sizeof(ElfW(Phdr))) == 0;
            return w.same ? 0 : 1;
        },
        &walk);
    return walk.same && walk.next == known.size();
}

class File {
public:
    explicit File(const char* path) : fd_(open(path, O_RDONLY | O_CLOEXEC)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (fd_ >= 0) close(fd_);
    }
    bool read(void* to, std::size_t size, std::uint64_t at) const {
        auto* bytes = static_cast<char*>(to);
        while (size > 0) {
            const ssize_t got = pread(fd_, bytes, size, static_cast<off_t>(at));
            if (got <= 0) return false;
            bytes += got;
            size -= static_cast<std::size_t>(got);
            at += static_cast<std::uint64_t>(got);
        }
        return true;
    }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// Whether the loader rewrote any of the object's read-only pages: a text relocation makes them
// the process's own copies, which letting go would lose.
bool hasTextRelocations(const Loaded& object) {
    for (const auto& segment : object.segments) {
        if (segment.p_type != PT_DYNAMIC) continue;
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.base + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL) return true;
            if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)) return true;
        }
    }
    return false;
}

// The object's tables as its file's section headers place them, when the file is the one mapped
// (the same program headers); none when it cannot be read.
std::vector<Range> tablesOf(const Loaded& object) {
    const std::string path = object.path.empty() ? std::string("/proc/self/exe") : std::string(object.path);
    if (path.front() != '/') return {}; // the kernel's vDSO, which no file holds
    const File file(path.c_str());
    ElfW(Ehdr) header{};
    if (!file || !file.read(&header, sizeof header, 0)) return {};
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_phentsize != sizeof(ElfW(Phdr)) ||
        header.e_shentsize != sizeof(ElfW(Shdr)) || header.e_phnum != object.segments.size() ||
        header.e_shstrndx == SHN_UNDEF || header.e_shstrndx >= header.e_shnum)
        return {};
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!file.read(segments.data(), segments.size() * sizeof(ElfW(Phdr)), header.e_phoff) ||
        std::memcmp(segments.data(), object.segments.data(), segments.size() * sizeof(ElfW(Phdr))) != 0)
        return {};
    std::vector<ElfW(Shdr)> sections(header.e_shnum);
    if (!file.read(sections.data(), sections.size() * sizeof(ElfW(Shdr)), header.e_shoff)) return {};
    const ElfW(Shdr)& namesHeader = sections[header.e_shstrndx];
    if (namesHeader.sh_size > kMaxNames) return {};
    std::string names(namesHeader.sh_size, '\0');
    if (!file.read(names.data(), names.size(), namesHeader.sh_offset)) return {};

    std::vector<Range> tables;
    for (const auto& section : sections) {
        if (section.sh_name >= names.size() || !(section.sh_flags & SHF_ALLOC) ||
            section.sh_type == SHT_NOBITS)
            continue;
        const std::string_view name(names.c_str() + section.sh_name);
        if (std::ranges::find(kTables, name) == kTables.end()) continue;
        const std::uintptr_t begin = object.base + section.sh_addr;
        if (begin < object.base || begin + section.sh_size < begin) continue;
        tables.push_back({begin, begin + section.sh_size});
    }
    return tables;
}

// The tables' whole pages that lie in the file's read-only pages and in nothing the loader wrote.
std::vector<Range> pagesToLetGo(const Loaded& object, std::vector<Range> tables) {
    std::ranges::sort(tables, {}, &Range::begin);
    std::vector<Range> runs;
    for (const Range& table : tables) {
        if (!runs.empty() && table.begin <= runs.back().end + kPadding)
            runs.back().end = std::max(runs.back().end, table.end);
        else
            runs.push_back(table);
    }
    std::vector<Range> readOnly;
    std::vector<Range> written;
    for (const auto& segment : object.segments) {
        const std::uintptr_t at = object.base + segment.p_vaddr;
        if (segment.p_type == PT_GNU_RELRO || (segment.p_type == PT_LOAD && (segment.p_flags & PF_W)))
            written.push_back({pageDown(at), pageUp(at + segment.p_memsz)});
        else if (segment.p_type == PT_LOAD)
            readOnly.push_back({pageUp(at), pageDown(at + segment.p_filesz)});
    }
    std::vector<Range> pages;
    for (const Range& run : runs) {
        for (const Range& segment : readOnly) {
            const Range page{std::max(pageUp(run.begin), segment.begin),
                             std::min(pageDown(run.end), segment.end)};
            if (page.begin >= page.end) continue;
            const bool wasWritten = std::ranges::any_of(
                written, [&](const Range& w) { return w.begin < page.end && page.begin < w.end; });
            if (!wasWritten) pages.push_back(page);
        }
    }
    return pages;
}

// Lets go of the object's pages, working out which they are the first time.
std::size_t letGo(Loaded& object) {
    if (!object.pages) {
        const std::vector<Range> found =
            hasTextRelocations(object) ? std::vector<Range>{} : pagesToLetGo(object, tablesOf(object));
        object.pages.emplace(found.begin(), found.end(), object.segments.get_allocator());
    }
    std::size_t bytes = 0;
    for (const Range& pages : *object.pages) {
        if (madvise(reinterpret_cast<void*>(pages.begin), pages.end - pages.begin, MADV_DONTNEED) == 0)
            bytes += pages.end - pages.begin;
    }
    return bytes;
}

} // namespace

std::size_t giveBackLoadTables() {
    // What the last call learnt of each object, for those still loaded where they were.
    static auto listed = std::make_unique<Listing>(0);
    if (!stillLoaded(listed->objects)) {
        // Counted first, so that the list is made in one piece; a library loaded meanwhile only
        // grows it.
        const std::size_t count = loadedCount();
        auto fresh = std::make_unique<Listing>(count * kBytesAnObject);
        fresh->objects.reserve(count);
        dl_iterate_phdr(collect, fresh.get());
        const std::pmr::vector<Loaded>& known = listed->objects;
        for (Loaded& object : fresh->objects) {
            const auto seen = std::ranges::find_if(known, [&](const Loaded& k) { return k.sameAs(object); });
            // Copied into the new list's memory: the old list's goes with it.
            if (seen != known.end() && seen->pages)
                object.pages.emplace(seen->pages->begin(), seen->pages->end(), object.segments.get_allocator());
        }
        listed = std::move(fresh);
    }
    std::size_t bytes = 0;
    for (Loaded& object : listed->objects) {
        if (object.path.empty()) {
            bytes += letGo(object);
            continue;
        }
        // Held while its pages are let go, so that no other thread unloads it and maps something
        // else at its addresses meanwhile; one unloaded since it was listed is left.
        void* held = dlopen(object.path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (!held) continue;
        link_map* map = nullptr;
        if (dlinfo(held, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_addr == object.base)
            bytes += letGo(object);
        dlclose(held);
    }
    return bytes;
}

#else

std::size_t giveBackLoadTables() {
    return 0;
}

#endif

} // namespace kobble::core
