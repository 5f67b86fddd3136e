// Records which of a program's code runs over a long life, for `scripts/order-life`. It is linked
// into a profiling build whose own code calls __sanitizer_cov_trace_pc at the start of each of its
// blocks (g++ -fsanitize-coverage=trace-pc); this file is built without that flag. A block that
// runs is marked in a table beside the code, a byte for each byte of the program's code (the
// table's pages are only mapped where code ran). Once a minute, and when the program exits, the
// blocks that ran since the last write are appended to the file $KOBBLE_CODE_RUN as their
// addresses in the program (the addresses `nm` shows), after a line "minute N". Without
// KOBBLE_CODE_RUN nothing is written, and the copies of this file in the modules the program loads
// record nothing: only the program's own code is listed.
// It needs nothing of the C++ library, so that the build's C programs link with it too.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <link.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

extern "C" void __sanitizer_cov_trace_pc();

namespace {

enum Mark : std::uint8_t { kNotRun = 0, kRan = 1, kWritten = 2 };

struct Code {
    std::uintptr_t begin = 0; // run-time address of the object's executable segment
    std::uintptr_t end = 0;
    std::uintptr_t bias = 0; // run-time address minus the object's own address
    std::atomic<std::uint8_t>* marks = nullptr;
};

Code code;
std::atomic<int> state{0}; // 0: not looked up, 1: being looked up, 2: ready, 3: unusable

int findCode(dl_phdr_info* info, std::size_t, void*) {
    const auto self = reinterpret_cast<std::uintptr_t>(&__sanitizer_cov_trace_pc);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t end = begin + segment.p_memsz;
        if (self < begin || self >= end) continue;
        if (info->dlpi_name && info->dlpi_name[0] != '\0') return -1; // a module's copy
        code.begin = begin;
        code.end = end;
        code.bias = info->dlpi_addr;
        return 1;
    }
    return 0;
}

bool ready() {
    int now = state.load(std::memory_order_acquire);
    if (now == 2) return true;
    if (now != 0 || !state.compare_exchange_strong(now, 1)) return false;
    bool found = dl_iterate_phdr(findCode, nullptr) == 1;
    if (found) {
        const std::size_t size = code.end - code.begin;
        void* table = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        found = table != MAP_FAILED;
        if (found) code.marks = static_cast<std::atomic<std::uint8_t>*>(table);
    }
    state.store(found ? 2 : 3, std::memory_order_release);
    return found;
}

pthread_mutex_t writing = PTHREAD_MUTEX_INITIALIZER;

void write(long minute) {
    const char* path = std::getenv("KOBBLE_CODE_RUN");
    if (!path || state.load(std::memory_order_acquire) != 2) return;
    pthread_mutex_lock(&writing);
    std::FILE* out = std::fopen(path, "a");
    if (!out) {
        pthread_mutex_unlock(&writing);
        return;
    }
    std::fprintf(out, "minute %ld\n", minute);
    const std::size_t size = code.end - code.begin;
    for (std::size_t i = 0; i < size; ++i) {
        if (code.marks[i].load(std::memory_order_relaxed) != kRan) continue;
        code.marks[i].store(kWritten, std::memory_order_relaxed);
        std::fprintf(out, "%lx\n", static_cast<unsigned long>(code.begin + i - code.bias));
    }
    std::fclose(out);
    pthread_mutex_unlock(&writing);
}

std::atomic<long> minutes{0};

__attribute__((constructor)) void startWriting() {
    if (!std::getenv("KOBBLE_CODE_RUN") || !ready()) return;
    std::atexit([] { write(minutes.load() + 1); });
    pthread_t writer;
    auto everyMinute = [](void*) -> void* {
        for (;;) {
            sleep(60);
            write(minutes.fetch_add(1) + 1);
        }
    };
    if (pthread_create(&writer, nullptr, everyMinute, nullptr) == 0) pthread_detach(writer);
}

} // namespace

extern "C" void __sanitizer_cov_trace_pc() {
    if (!ready()) return;
    // The address the call returns to lies in the block that called; one byte back keeps a call
    // that ends a function inside it.
    const auto at = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) - 1;
    if (at < code.begin || at >= code.end) return;
    std::atomic<std::uint8_t>& mark = code.marks[at - code.begin];
    if (mark.load(std::memory_order_relaxed) == kNotRun) mark.store(kRan, std::memory_order_relaxed);
}
