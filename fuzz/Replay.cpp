// Runs a harness over files instead of a fuzzing engine, so every harness builds with any compiler
// and CI replays the checked-in corpus: `kobble_fuzz_replay HARNESS [-timeout=N] FILE_OR_FOLDER...`.
// Each folder is read in name order; an input that runs longer than the timeout (seconds, 10 by
// default) aborts like a crash, as it would under libFuzzer.

#include "ReplayHarnesses.hpp"

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The input being run, for the timeout's message (a signal handler may only read it).
const char* currentInput = "";

void onTimeout(int) {
    const char prefix[] = "Input ran past the timeout: ";
    (void)!write(STDERR_FILENO, prefix, sizeof prefix - 1);
    (void)!write(STDERR_FILENO, currentInput, std::char_traits<char>::length(currentInput));
    (void)!write(STDERR_FILENO, "\n", 1);
    std::abort();
}

std::vector<fs::path> inputsOf(const std::vector<fs::path>& arguments) {
    std::vector<fs::path> inputs;
    for (const fs::path& argument : arguments) {
        if (!fs::is_directory(argument)) {
            inputs.push_back(argument);
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(argument)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::ranges::sort(files);
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    return inputs;
}

const kobble::fuzz::Harness* harnessNamed(std::string_view name) {
    const auto harnesses = kobble::fuzz::replayHarnesses();
    const auto found = std::ranges::find(harnesses, name, &kobble::fuzz::Harness::name);
    return found == harnesses.end() ? nullptr : &*found;
}

} // namespace

int main(int argc, char** argv) {
    const kobble::fuzz::Harness* harness = argc > 1 ? harnessNamed(argv[1]) : nullptr;
    if (harness == nullptr) {
        std::fprintf(stderr, "Name the harness to replay first:");
        for (const kobble::fuzz::Harness& known : kobble::fuzz::replayHarnesses()) {
            std::fprintf(stderr, " %.*s", static_cast<int>(known.name.size()), known.name.data());
        }
        std::fprintf(stderr, "\n");
        return 2;
    }
    unsigned timeout = 10;
    std::vector<fs::path> arguments;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("-timeout=")) {
            timeout = static_cast<unsigned>(std::strtoul(argv[i] + 9, nullptr, 10));
        } else {
            arguments.emplace_back(argument);
        }
    }
    const std::vector<fs::path> inputs = inputsOf(arguments);
    if (inputs.empty()) {
        std::fprintf(stderr, "No inputs: give the corpus folder or files to replay.\n");
        return 2;
    }
    std::signal(SIGALRM, onTimeout);
    for (const fs::path& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "Cannot read %s\n", path.c_str());
            return 2;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        currentInput = path.c_str();
        // Named first, so a crash's report follows the input that caused it.
        std::fprintf(stderr, "Running: %s\n", currentInput);
        alarm(timeout);
        harness->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        alarm(0);
    }
    std::printf("Replayed %zu inputs.\n", inputs.size());
    return 0;
}
