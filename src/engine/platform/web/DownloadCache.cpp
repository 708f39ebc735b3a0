/*
 * Keeps byte blobs as files in one folder, addressed by name. PathOf is the gate: Contains, Store
 * and Remove all get their path from it, so a refused name never reaches the file system.
 * Filesystem errors come back as false or are ignored, not thrown.
 */
#include "engine/platform/web/DownloadCache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Empty until SetDataDirectory is called, which DataDirectory takes as the sign to ask
// KeyValueStore for its default.
std::optional<fs::path>& ChosenDataDirectory() {
    static std::optional<fs::path> directory;
    return directory;
}

// Spelled out as ASCII ranges, so the locale has no say. Neither a path separator nor "~" passes.
bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

}  // namespace

void DownloadCache::SetDataDirectory(fs::path directory) {
    ChosenDataDirectory() = std::move(directory);
}

fs::path DownloadCache::DataDirectory() {
    if (ChosenDataDirectory()) return *ChosenDataDirectory();
    return KeyValueStore::ResolveDataDir(std::nullopt);
}

bool DownloadCache::IsPlainFileName(std::string_view name) {
    // An empty name would stand for the folder itself. "a..b" is refused too, while ".cache"
    // passes.
    return !name.empty() && name.size() <= kMaxNameLength && name != "." &&
           name.find("..") == std::string_view::npos &&
           std::all_of(name.begin(), name.end(), IsNameCharacter);
}

DownloadCache::DownloadCache(fs::path directory) : directory_(std::move(directory)) {}

bool DownloadCache::EnsureDirectory() const {
    std::error_code error;
    fs::create_directories(directory_, error);
    // The folder is tested afterwards because create_directories also returns false when it
    // already exists.
    if (fs::is_directory(directory_, error)) return true;
    Log::Warning("cannot make the download folder ", directory_.string());
    return false;
}

std::optional<fs::path> DownloadCache::PathOf(std::string_view name) const {
    if (!IsPlainFileName(name)) return std::nullopt;
    return directory_ / fs::path(std::string(name));
}

bool DownloadCache::Contains(std::string_view name) const {
    const auto path = PathOf(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

bool DownloadCache::Store(std::string_view name, std::string_view bytes) const {
    const auto path = PathOf(name);
    if (!path || !EnsureDirectory()) return false;
    // Inside the folder, so the rename never crosses devices; "~" keeps it clear of every plain name.
    static std::atomic<unsigned> counter{0};
    // The process id separates processes and the counter separates calls within one, so two
    // writers never share a temporary file.
    const fs::path temporary =
        directory_ / ("~partial-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            Log::Warning("cannot write ", temporary.string());
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    // Replaces a file already stored under this name.
    fs::rename(temporary, *path, error);
    if (error) {
        Log::Warning("cannot store ", path->string(), ": ", error.message());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

void DownloadCache::Remove(std::string_view name) const {
    if (const auto path = PathOf(name)) {
        std::error_code ignored;
        fs::remove(*path, ignored);
    }
}

}  // namespace engine
