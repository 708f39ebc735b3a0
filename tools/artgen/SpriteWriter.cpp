/*
 * Writes sprites as a PNG with a JSON sidecar and gathers what is needed to describe them all.
 * Single pictures and packed sheets both end in record, which saves the two files, then keeps a
 * manifest entry and a small thumbnail in memory. The manifest and the contact sheets are built
 * from that memory, so they cover only what was recorded before they are written. A failed image
 * save clears a shared success flag but does not stop the run.
 */
#include "SpriteWriter.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "Png.h"
#include "Rasterizer.h"
#include "Text.h"

namespace artgen {
namespace {

constexpr int kThumbCell = 200;

// Only ever shrinks, since the scale is capped at 1. For a box of 200, an 800 x 200 picture gets s
// = 0.25 and becomes 200 x 50. A very thin picture keeps at least one pixel on its short side.
Canvas shrinkToFit(const Canvas& source, int box) {
    const float s = std::min(
        1.0f, static_cast<float>(box) / static_cast<float>(std::max(source.width(), source.height())));
    const int w = std::max(1, static_cast<int>(static_cast<float>(source.width()) * s));
    const int h = std::max(1, static_cast<int>(static_cast<float>(source.height()) * s));
    Canvas out(w, h);
    // Box-filter every destination pixel over the source pixels it covers.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The range holds at least one source pixel, even if rounding would make it empty.
            const int sx0 = static_cast<int>(static_cast<float>(x) / s),
                      sx1 = std::max(sx0 + 1, static_cast<int>(static_cast<float>(x + 1) / s));
            const int sy0 = static_cast<int>(static_cast<float>(y) / s),
                      sy1 = std::max(sy0 + 1, static_cast<int>(static_cast<float>(y + 1) / s));
            Color sum{};
            int n = 0;
            for (int sy = sy0; sy < std::min(sy1, source.height()); ++sy)
                for (int sx = sx0; sx < std::min(sx1, source.width()); ++sx) {
                    const Color& c = source.at(sx, sy);
                    // Sums alpha-multiplied colours, so transparent pixels add no colour of their
                    // own.
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                    ++n;
                }
            if (n > 0) out.at(x, y) = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
        }
    return out;
}

}  // namespace

// Widening a float to double exposes its error, so 0.1f would print as 0.10000000149. Rounding to
// four decimals in double gives a plain 0.1 in the JSON.
double tidy(float v) {
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

// Uses ordered_json so that keys appear in the order they are added here. The rect counts pixels
// from the top left of the image, unlike the pivot, which is a fraction measured from the bottom
// left.
nlohmann::ordered_json describePictures(const std::vector<PictureEntry>& entries, float pixelsPerUnit) {
    nlohmann::ordered_json doc;
    doc["pixelsPerUnit"] = tidy(pixelsPerUnit);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PictureEntry& e : entries) {
        nlohmann::ordered_json p;
        p["name"] = e.name;
        p["rect"] = {e.rect.x, e.rect.y, e.rect.w, e.rect.h};
        p["pivot"] = {tidy(e.pivot.x), tidy(e.pivot.y)};
        // The key is left out when a picture has no border, so readers must treat it as optional.
        if (e.border) p["border"] = {(*e.border)[0], (*e.border)[1], (*e.border)[2], (*e.border)[3]};
        list.push_back(std::move(p));
    }
    doc["pictures"] = std::move(list);
    return doc;
}

// Packs the pictures and draws each into its place. packSheet returns places in input order, so
// index i means the same picture in both lists and the entries keep the caller's order.
std::pair<Canvas, std::vector<PictureEntry>> composeSheet(const std::vector<Picture>& pictures) {
    std::vector<PictureSize> sizes;
    for (const Picture& p : pictures)
        sizes.push_back({p.image.width(), p.image.height()});
    const SheetLayout layout = packSheet(sizes, kSheetPadding);
    Canvas sheet(layout.width, layout.height);
    std::vector<PictureEntry> entries;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const PixelRect& r = layout.rects[i];
        sheet.draw(pictures[i].image, r.x, r.y);
        entries.push_back({pictures[i].name, r, pictures[i].pivot, pictures[i].border});
    }
    return {std::move(sheet), std::move(entries)};
}

SpriteWriter::SpriteWriter(std::filesystem::path spritesFolder) : root_(std::move(spritesFolder)) {}

void SpriteWriter::single(const std::string& path, Picture picture, float pixelsPerUnit,
                          const std::string& purpose) {
    // The last part of the path replaces any name the caller set: "Effects/Blood2" gives "Blood2".
    // The picture is taken by value, so the caller's own copy keeps its name.
    picture.name = std::filesystem::path(path).filename().string();
    const std::vector<PictureEntry> entries{
        {picture.name, {0, 0, picture.image.width(), picture.image.height()}, picture.pivot, picture.border}};
    record(path, picture.image, entries, pixelsPerUnit, purpose);
}

void SpriteWriter::sheet(const std::string& path, const std::vector<Picture>& pictures, float pixelsPerUnit,
                         const std::string& purpose) {
    auto [image, entries] = composeSheet(pictures);
    record(path, image, entries, pixelsPerUnit, purpose);
}

void SpriteWriter::record(const std::string& path, const Canvas& image,
                          const std::vector<PictureEntry>& entries, float pixelsPerUnit,
                          const std::string& purpose) {
    const std::filesystem::path base = root_ / path;
    // The image must come first, because savePng creates the folder and the sidecar stream below
    // does not.
    if (!savePng(image, base.string() + ".png")) {
        std::fprintf(stderr, "artgen: could not write %s.png\n", base.string().c_str());
        ok_ = false;
    }
    // Binary mode keeps line ends as a single '\n' on every platform, so the output does not
    // differ between them.
    std::ofstream sidecar(base.string() + ".json", std::ios::binary);
    sidecar << describePictures(entries, pixelsPerUnit).dump(2) << '\n';
    if (!sidecar) ok_ = false;

    nlohmann::ordered_json res;
    // The path has no file extension, as one entry stands for both the PNG and its sidecar.
    res["path"] = "Sprites/" + path;
    res["purpose"] = purpose;
    res["pixelsPerUnit"] = tidy(pixelsPerUnit);
    res["size"] = {image.width(), image.height()};
    nlohmann::ordered_json pics = nlohmann::ordered_json::array();
    for (const PictureEntry& e : entries) {
        nlohmann::ordered_json p;
        p["name"] = e.name;
        // Only the size is listed here; the position within the sheet is found in the sidecar.
        p["size"] = {e.rect.w, e.rect.h};
        p["pivot"] = {tidy(e.pivot.x), tidy(e.pivot.y)};
        if (e.border) p["border"] = {(*e.border)[0], (*e.border)[1], (*e.border)[2], (*e.border)[3]};
        pics.push_back(std::move(p));
    }
    res["pictures"] = std::move(pics);
    resources_.push_back(std::move(res));
    // Keeping just the shrunken copy means full images need not stay in memory until the contact
    // sheets are made.
    thumbnails_.push_back({path, shrinkToFit(image, kThumbCell)});
}

// A second note under the same key replaces the value but keeps its first position.
void SpriteWriter::note(const std::string& key, nlohmann::ordered_json value) {
    notes_[key] = std::move(value);
}

void SpriteWriter::writeManifest() const {
    nlohmann::ordered_json doc;
    doc["about"] =
        "Every picture the game loads from Sprites/. World art is 32 pixels per unit (one 5-unit cell is 160 "
        "px), "
        "UI art is 100 pixels per unit drawn for a 1080 x 1920 portrait screen. Pivots are 0..1 of the "
        "picture, "
        "(0, 0) bottom-left. World pictures face up: +y of the picture is the forward direction.";
    // Notes land between the introduction and the resource list. One named "about" would replace
    // the text above, and one named "resources" would itself be overwritten below.
    for (const auto& [key, value] : notes_.items())
        doc[key] = value;
    doc["resources"] = resources_;
    // Opening the stream creates no folder, so the root must already exist, as it does once a
    // sprite has been saved.
    std::ofstream out(root_ / "manifest.json", std::ios::binary);
    out << doc.dump(2) << '\n';
}

void SpriteWriter::writeContactSheets(const std::filesystem::path& folder) const {
    std::map<std::string, std::vector<const Thumbnail*>> groups;
    for (const Thumbnail& t : thumbnails_) {
        // "Level/Wall/OuterWall" goes to the group "Level". A path without a slash forms its own
        // group, because find returns npos and substr then takes the whole string.
        const std::string top = t.path.substr(0, t.path.find('/'));
        groups[top].push_back(&t);
    }
    const int label = 16, cellW = kThumbCell + 12, cellH = kThumbCell + label + 12, columns = 8;
    for (const auto& [group, items] : groups) {
        // Rounds up, so nine items take two rows. A group with fewer than eight items gets a
        // narrower sheet instead of blank columns.
        const int rows = static_cast<int>((items.size() + columns - 1) / columns);
        Canvas sheet(cellW * std::min<int>(columns, static_cast<int>(items.size())), cellH * rows);
        for (size_t i = 0; i < items.size(); ++i) {
            const int cx = static_cast<int>(i % columns) * cellW, cy = static_cast<int>(i / columns) * cellH;
            // A two-tone checker shows transparency and lets light and dark art both read.
            for (int y = 0; y < cellH - 4; ++y)
                for (int x = 0; x < cellW - 4; ++x) {
                    const bool dark = ((x / 12) + (y / 12)) % 2 == 0;
                    sheet.blend(cx + x, cy + y, dark ? hex(0x6b7080) : hex(0x8a8f9e), 1.0f);
                }
            sheet.draw(items[i]->image, cx + 6, cy + 6);
            // The label is the rest of the path after the group. Without a slash, npos + 1 wraps
            // to 0 and the full path is used.
            const std::string name = items[i]->path.substr(items[i]->path.find('/') + 1);
            // Rendering yields coverage only, which the loop below blends in as white; columns
            // past cellW - 6 are cut so that long names do not run far into the next cell.
            const Mask m = textMask(name, kCondensedBoldFont, 12, cx + 4, cy + cellH - label - 4);
            for (int y = 0; y < m.height; ++y)
                for (int x = 0; x < m.width && x < cellW - 6; ++x)
                    sheet.blend(m.x0 + x, m.y0 + y, kWhite, m.coverage[static_cast<size_t>(y) * m.width + x]);
        }
        savePng(sheet, (folder / ("artgen-" + group + ".png")).string());
    }
}

}  // namespace artgen
