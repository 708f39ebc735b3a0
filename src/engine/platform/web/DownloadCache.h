#pragma once
// Downloaded files kept in one folder under the app's persistent data directory. Files are
// reached by plain names only ([A-Za-z0-9._-], never "." or anything holding ".."), so a name
// that came from the network can never point outside the folder; other names are refused.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class DownloadCache {
  public:
    static constexpr std::size_t kMaxNameLength = 128;

    // The app's persistent data directory: the app sets it to the folder the store lives in;
    // until then it is the store's default folder.
    static void SetDataDirectory(std::filesystem::path directory);
    static std::filesystem::path DataDirectory();

    static bool IsPlainFileName(std::string_view name);

    explicit DownloadCache(std::filesystem::path directory);
    const std::filesystem::path& directory() const { return directory_; }

    // Creates the folder when missing; false (and a log line) when it cannot be made.
    bool EnsureDirectory() const;
    // Null for a name that is not plain.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    bool Contains(std::string_view name) const;
    // Written to a temporary file first and renamed into place, so a reader never finds half
    // a file. False for a name that is not plain or when writing fails.
    bool Store(std::string_view name, std::string_view bytes) const;
    void Remove(std::string_view name) const;

  private:
    std::filesystem::path directory_;
};

}  // namespace engine
