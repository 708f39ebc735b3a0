// zandrel_soundgen <output-dir>: synthesises every sound the game plays as a WAV file, writes the
// sound table beside them and prints each file's figures. Exits non-zero if any file would be heard
// as a fault (clipping, silence, a click at an edge or at a loop's seam) or cannot be written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "soundgen/ClipCheck.h"
#include "soundgen/SoundCatalogue.h"
#include "soundgen/SoundTable.h"
#include "soundgen/WavWriter.h"

namespace {

bool writeText(const std::filesystem::path& path, const std::string& text) {
    // Binary mode stops the platform from translating line endings, so the table's bytes are the
    // same everywhere.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

}  // namespace

// Works in two stages: each recipe is rendered, measured and written in turn, then the table is
// built from the same catalogue. Exit code 2 means wrong usage; 1 means a directory or write
// failure, or at least one audible fault.
int main(int argc, char** argv) {
    using namespace soundgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path outputDir = argv[1];
    std::error_code error;
    // A directory that already exists is not an error, so repeated runs into the same folder work
    // and overwrite the files there.
    std::filesystem::create_directories(outputDir, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", outputDir.c_str(), error.message().c_str());
        return 1;
    }

    // Counts problems, not clips: one clip with two problems adds 2. Faults do not stop the run,
    // so one pass reports them for the whole catalogue, whereas a failed write ends it at once.
    int faults = 0;
    std::uintmax_t totalBytes = 0;
    std::printf("%-20s %7s %6s %3s %10s %10s %8s %8s %8s\n", "id", "seconds", "rate", "ch", "peak dBFS",
                "rms dBFS", "first", "last", "seam");
    for (const SoundRecipe& recipe : soundCatalogue()) {
        const Clip clip = recipe.make();
        const ClipStats stats = measureClip(clip);
        // The id is printed with an explicit length, which printf requires as an int, so it need
        // not be null-terminated.
        std::printf("%-20.*s %7.3f %6d %3d %10.2f %10.2f %8.4f %8.4f", static_cast<int>(recipe.id.size()),
                    recipe.id.data(), stats.seconds, clip.sampleRate, clip.channels, stats.peakDbfs,
                    stats.rmsDbfs, stats.firstSample, stats.lastSample);
        if (recipe.type == SoundType::Music) {
            std::printf(" %8.4f (steep %.4f)", stats.seamStep, stats.steepStep);
        }
        std::printf("\n");
        for (const std::string& problem : clipProblems(stats, recipe.type)) {
            std::fprintf(stderr, "  %.*s: %s\n", static_cast<int>(recipe.id.size()), recipe.id.data(),
                         problem.c_str());
            ++faults;
        }
        // Written even when problems were found, so a faulty clip can still be listened to.
        const std::filesystem::path path = outputDir / clipFileName(recipe.id);
        if (!writeWav(path, clip)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        totalBytes += std::filesystem::file_size(path, error);
    }

    // Reached only once the loop has written every clip, so a run stopped by a failed write leaves
    // the table untouched.
    const std::filesystem::path tablePath = outputDir / "sound_table.json";
    if (!writeText(tablePath, soundTableJson(soundTableRows(soundCatalogue())))) {
        std::fprintf(stderr, "cannot write %s\n", tablePath.c_str());
        return 1;
    }
    std::printf("%zu sounds, %.2f MB of audio in %s\n", soundCatalogue().size(), totalBytes / 1048576.0,
                outputDir.c_str());
    if (faults > 0) std::fprintf(stderr, "%d fault(s) found\n", faults);
    return faults > 0 ? 1 : 0;
}
