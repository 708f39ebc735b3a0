// zandrel_artgen: draws every sprite of the game and writes it, with its descriptions, under
// assets/Sprites. Same input, same bytes: nothing depends on time, locale or randomness outside
// the seeded sources in the art code.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "ArtCatalogue.h"
#include "Showcase.h"
#include "SpriteWriter.h"

namespace {

void usage() {
    std::fprintf(
        stderr,
        "usage: zandrel_artgen [--out <Sprites folder>] [--contact <folder>]\n"
        "  --out      where to write (default: the repository's assets/Sprites)\n"
        "  --contact  also write one contact-sheet PNG per top folder there, for looking at the art\n");
}

// Only the tool's own kinds of files go, so a mistyped --out cannot wipe anything else.
void clearOldOutput(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".png" || ext == ".json"))
            std::filesystem::remove(entry.path());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = ZANDREL_ARTGEN_DEFAULT_OUT;
    std::filesystem::path contact;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--contact") == 0 && i + 1 < argc) {
            contact = argv[++i];
        } else {
            usage();
            return 2;
        }
    }
    clearOldOutput(out);
    artgen::SpriteWriter writer(out);
    artgen::generateAllArt(writer);
    writer.writeManifest();
    if (!contact.empty()) {
        std::filesystem::create_directories(contact);
        writer.writeContactSheets(contact);
        artgen::writeShowcase(out, contact);
    }
    if (!writer.ok()) {
        std::fprintf(stderr, "artgen: some files could not be written\n");
        return 1;
    }
    std::printf("artgen: wrote sprites to %s\n", out.string().c_str());
    return 0;
}
