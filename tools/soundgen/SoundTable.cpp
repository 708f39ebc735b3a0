/*
 * Turns the sound recipes into table rows and writes those rows as JSON text. Rows keep the
 * recipes' order, and no clip is rendered on the way, because only a recipe's id, type and volume
 * are read.
 */
#include "soundgen/SoundTable.h"

#include <charconv>
#include <cstdio>

namespace soundgen {

namespace {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // A quote or backslash would end or alter the string, so each gets a backslash in front.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Shortest text that reads back as the same float: 0.6 stays "0.6", not "0.600000024".
std::string jsonNumber(float value) {
    // to_chars ignores the locale, so the decimal point is always a dot. It writes no terminator,
    // hence the length from result.ptr.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

std::string clipFileName(std::string_view id) {
    return std::string(id) + ".wav";
}

std::string clipAssetPath(std::string_view id) {
    return "Sounds/" + clipFileName(id);
}

std::vector<SoundTableRow> soundTableRows(std::span<const SoundRecipe> recipes) {
    std::vector<SoundTableRow> rows;
    for (const SoundRecipe& recipe : recipes) {
        // Nothing starts with the sound manager: the screens start their own music.
        rows.push_back(
            {std::string(recipe.id), clipAssetPath(recipe.id), recipe.type, false, recipe.clipVolume});
    }
    return rows;
}

std::string soundTableJson(const std::vector<SoundTableRow>& rows) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SoundTableRow& row = rows[i];
        out += "  {\"id\": " + jsonString(row.id) + ", \"clip\": " + jsonString(row.clip) +
               ", \"type\": " + jsonString(soundTypeName(row.type)) +
               ", \"playAndLoopOnStart\": " + (row.playAndLoopOnStart ? "true" : "false") +
               ", \"clipVolume\": " + jsonNumber(row.clipVolume) + "}";
        // JSON allows no comma after the last element.
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}

}  // namespace soundgen
