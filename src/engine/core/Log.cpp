/*
 * Holds the process-wide log threshold and sink, and writes out lines that have already passed the
 * level check. Both live in function-local statics, so they are ready even when logging starts
 * during static initialisation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Matching is exact and case-sensitive; an unset variable or an unknown word gives Info.
LogLevel LevelFromEnvironment() {
    const char* text = std::getenv("ZANDREL_LOG_LEVEL");
    if (!text) return LogLevel::Info;
    if (std::strcmp(text, "debug") == 0) return LogLevel::Debug;
    if (std::strcmp(text, "warning") == 0) return LogLevel::Warning;
    if (std::strcmp(text, "error") == 0) return LogLevel::Error;
    if (std::strcmp(text, "off") == 0) return LogLevel::Off;
    return LogLevel::Info;
}

LogLevel& CurrentLevel() {
    // The environment is read once, on first use. Later changes to the variable have no effect,
    // but SetLevel can still overwrite the value.
    static LogLevel level = LevelFromEnvironment();
    return level;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            break;
    }
    return "";
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    CurrentLevel() = level;
}
LogLevel Log::Level() {
    return CurrentLevel();
}
void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void Log::Emit(LogLevel level, std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

}  // namespace engine
