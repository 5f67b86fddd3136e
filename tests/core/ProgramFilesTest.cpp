#include "core/ProgramFiles.hpp"
#include "core/fixtures/RemoveFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// A module or helper program is found in an install's lib/kobble beside its bin folder; a program
// run from its build folder keeps the file the build made, and so does one whose install lacks it.
TEST(ProgramFiles, AnInstalledCopyBesideTheProgramComesBeforeTheBuiltOne) {
    const fs::path root = fs::temp_directory_path() / ("kobble-program-files-" + std::to_string(getpid()));
    fs::create_directories(root / "prefix" / "bin");
    fs::create_directories(root / "prefix" / "lib" / "kobble" / "libkobble_folder.so");
    fs::create_directories(root / "build" / "src" / "platform");
    std::ofstream(root / "prefix" / "lib" / "kobble" / "libkobble_eds.so") << "module";
    const fs::path builtEds = root / "build" / "src" / "platform" / "libkobble_eds.so";
    const fs::path builtLinks = root / "build" / "src" / "platform" / "libkobble_links.so";
    const fs::path builtFolder = root / "build" / "libkobble_folder.so";

    const struct {
        fs::path program;
        fs::path built;
        fs::path found;
    } cases[] = {
        {root / "prefix" / "bin", builtEds, root / "prefix" / "lib" / "kobble" / "libkobble_eds.so"},
        {root / "build", builtEds, builtEds},
        {root / "prefix" / "bin", builtLinks, builtLinks},
        // A folder of that name is no module.
        {root / "prefix" / "bin", builtFolder, builtFolder},
        {fs::path(), builtEds, builtEds},
    };
    for (const auto& c : cases) EXPECT_EQ(programFile(c.program, c.built), c.found) << c.program << " " << c.built;
    test::removeFolder(root);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
