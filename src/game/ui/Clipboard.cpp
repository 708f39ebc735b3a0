/*
 * Keeps one writer function in a function-local static, empty until SetWriter installs one, and
 * Write returns false while it is empty.
 */
#include "game/ui/Clipboard.h"

#include <utility>

namespace game {
namespace {

Clipboard::Writer& CurrentWriter() {
    static Clipboard::Writer writer;
    return writer;
}

}  // namespace

void Clipboard::SetWriter(Writer writer) {
    CurrentWriter() = std::move(writer);
}

bool Clipboard::Write(const std::string& text) {
    const Writer& writer = CurrentWriter();
    return writer && writer(text);
}

}  // namespace game
