/*
 * Keeps one sink for the whole process: Open replaces it, Record appends a line to it and Close
 * empties it. While no file is set, Record returns at once, so callers need not ask IsOpen first.
 */
#include "game/core/EventLog.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"

namespace game {
namespace {

struct Sink {
    std::FILE* file = nullptr;
    // False for standard output, which must stay open for the rest of the process when the log
    // closes.
    bool ownsFile = false;
    std::string target;
    bool failed = false;
};

Sink& Out() {
    static Sink sink;
    return sink;
}

}  // namespace

bool EventLog::Open(const std::string& target) {
    Close();
    Sink& sink = Out();
    if (target == "-") {
        sink.file = stdout;
        sink.target = "standard output";
        return true;
    }
    sink.file = std::fopen(target.c_str(), "w");
    if (!sink.file) {
        engine::Log::Error("cannot write the event log to ", target);
        return false;
    }
    sink.ownsFile = true;
    sink.target = target;
    return true;
}

void EventLog::Close() {
    Sink& sink = Out();
    if (sink.ownsFile && sink.file) std::fclose(sink.file);
    // Also clears the failed flag, so WriteFailed speaks only of the time since the last Open or
    // Close.
    sink = {};
}

bool EventLog::IsOpen() {
    return Out().file != nullptr;
}

bool EventLog::WriteFailed() {
    return Out().failed;
}

void EventLog::Record(std::string_view event, const nlohmann::ordered_json& details) {
    Sink& sink = Out();
    if (!sink.file) return;
    nlohmann::ordered_json line;
    const engine::Scene* scene = engine::Scene::Current();
    line["time"] = scene ? scene->clock().time : 0.0;
    line["event"] = event;
    // A detail named "time" or "event" would replace the value set above.
    if (details.is_object())
        for (const auto& [key, value] : details.items())
            line[key] = value;
    const std::string text = line.dump() + "\n";
    // Readers follow the log while the game runs, and a killed game keeps what it wrote.
    if (std::fputs(text.c_str(), sink.file) < 0 || std::fflush(sink.file) != 0) {
        engine::Log::Error("cannot write the event log to ", sink.target, "; the run stops");
        const bool ownsFile = sink.ownsFile;
        if (ownsFile) std::fclose(sink.file);
        // Cleared before Quit, so events recorded during shutdown return early instead of failing
        // again.
        sink.file = nullptr;
        sink.ownsFile = false;
        sink.failed = true;
        engine::Application::Quit();
    }
}

}  // namespace game
