/*
 * Checks that a download cache turns plain file names into files inside its own folder and refuses
 * other names. The name rule is tested alone first, then through Store and PathOf with real files,
 * and last with a symbolic link already sitting where a file should go.
 */
#include "engine/platform/web/DownloadCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators take the raw bytes, white space and NULs included. A file that
    // cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Listing(const fs::path& root) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        entries.push_back(fs::relative(entry.path(), root).string());
    // Directory iteration has no set order, so the paths are sorted before being compared with a
    // fixed list. Folders are listed as well as files.
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(DownloadCacheTest, OnlyPlainNamesNameFiles) {
    // One leading dot is fine, but two dots in a row are refused anywhere in a name. The name with
    // a NUL is given its length of 3, since a bare literal would end at "a". The length limit
    // itself is still allowed.
    const std::pair<std::string, bool> cases[] = {
        {".EmberDrift.png", true},
        {"ok-_.PNG", true},
        {"a", true},
        {"", false},
        {".", false},
        {"..", false},
        {"...", false},
        {"..x", false},
        {"ok..png", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"a b", false},
        {"%2e%2e", false},
        {"ü.png", false},
        {std::string("a\0b", 3), false},
        {std::string(DownloadCache::kMaxNameLength, 'a'), true},
        {std::string(DownloadCache::kMaxNameLength + 1, 'a'), false},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(DownloadCache::IsPlainFileName(name), plain) << name;
}

TEST(DownloadCacheTest, StoresInsideItsFolderAndNowhereElse) {
    testing::TempDirectory temp;
    const DownloadCache cache(temp.Path() / "data" / ".ZeRavoz");
    // The explicit length of 7 keeps the NUL and the two bytes after it.
    const std::string bytes("\x89PNG\0\1\2", 7);
    EXPECT_TRUE(cache.Store(".Icon.png", bytes));
    EXPECT_TRUE(cache.Contains(".Icon.png"));
    EXPECT_EQ(ReadAll(*cache.PathOf(".Icon.png")), bytes);
    // "../escape.png" would land in "data" and "../../escape.png" in the temporary folder itself,
    // so the listing below would show either one.
    for (const char* hostile : {"../escape.png", "../../escape.png", "/tmp/absolute.png", "..", ""}) {
        EXPECT_FALSE(cache.Store(hostile, "x")) << hostile;
        EXPECT_FALSE(cache.PathOf(hostile)) << hostile;
    }
    // No half-written leftovers next to the file.
    EXPECT_EQ(Listing(temp.Path()),
              (std::vector<std::string>{"data", "data/.ZeRavoz", "data/.ZeRavoz/.Icon.png"}));
    cache.Remove(".Icon.png");
    EXPECT_FALSE(cache.Contains(".Icon.png"));
}

TEST(DownloadCacheTest, ReplacesALinkInsteadOfWritingThroughIt) {
    testing::TempDirectory temp;
    const fs::path outside = temp.Path() / "outside.txt";
    std::ofstream(outside) << "keep me";
    const DownloadCache cache(temp.Path() / "cache");
    ASSERT_TRUE(cache.EnsureDirectory());
    fs::create_symlink(outside, cache.directory() / ".Icon.png");
    EXPECT_TRUE(cache.Store(".Icon.png", "new bytes"));
    // Opening the name for writing would follow the link and overwrite this text, so Store has to
    // replace the link itself.
    EXPECT_EQ(ReadAll(outside), "keep me");
    EXPECT_FALSE(fs::is_symlink(cache.directory() / ".Icon.png"));
    EXPECT_EQ(ReadAll(cache.directory() / ".Icon.png"), "new bytes");
}

}  // namespace
}  // namespace engine
