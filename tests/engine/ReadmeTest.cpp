// The READMEs are followed by people on other machines: what they name must come with the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

// Both the READMEs and the scan for scripts start from this folder, the parent of the tests
// folder.
const std::filesystem::path SourceTree = std::filesystem::path(QM_TESTS_DIR) / "..";

// A file that cannot be opened gives an empty string, since the iterator of a failed stream is
// already at its end.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The file names of the tree's shell scripts, the build folders left out.
std::set<std::string> ScriptsOfTheTree() {
    std::set<std::string> names;
    namespace fs = std::filesystem;
    // The loop holds the iterator itself, because only the iterator can be told to skip a folder.
    for (auto it = fs::recursive_directory_iterator(SourceTree); it != fs::end(it); ++it) {
        const std::string name = it->path().filename().string();
        // Only a folder called exactly "build" is skipped, so "build-debug" would still be
        // searched.
        if (it->is_directory() && (name == "build" || name.starts_with('.'))) {
            it.disable_recursion_pending();
        } else if (it->path().extension() == ".sh") {
            names.insert(name);
        }
    }
    return names;
}

TEST(ReadmeTest, NamesNoScriptOrFolderOfOneMachine) {
    const std::set<std::string> scripts = ScriptsOfTheTree();
    // The word boundary keeps "run.shell" from being read as "run.sh".
    const std::regex script(R"([A-Za-z0-9_./-]+\.sh\b)");
    // The slash must open the path: "/home/me" matches, "docs/home/me" does not.
    const std::regex machinePath(R"((^|[\s`('"])/(work|home|root|Users)/)");
    for (const char* readme : {"README.md", "bench/README.md"}) {
        const std::string text = Read(SourceTree / readme);
        // Without this stop an unreadable README would pass, having nothing to match.
        ASSERT_FALSE(text.empty()) << readme;
        EXPECT_FALSE(std::regex_search(text, machinePath)) << readme;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), script);
             it != std::sregex_iterator(); ++it) {
            const std::string named = it->str();
            EXPECT_FALSE(named.starts_with('/')) << readme << " names " << named;
            // Folders are dropped before the lookup, so a right name under a wrong folder still
            // passes.
            const std::string file = std::filesystem::path(named).filename().string();
            EXPECT_TRUE(scripts.contains(file)) << readme << " names " << named;
        }
    }
}

}  // namespace
