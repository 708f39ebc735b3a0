#pragma once
// Developer diagnostics as plain log lines. The threshold comes from ZANDREL_LOG_LEVEL
// (debug, info, warning, error, off) so test runs stay quiet without code changes.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level) { return level >= Level() && level != LogLevel::Off; }
    // Replaces where lines go (stderr by default); an empty sink restores stderr.
    static void SetSink(Sink sink);

    template <class... Args>
    static void Debug(const Args&... args) {
        Write(LogLevel::Debug, args...);
    }
    template <class... Args>
    static void Info(const Args&... args) {
        Write(LogLevel::Info, args...);
    }
    template <class... Args>
    static void Warning(const Args&... args) {
        Write(LogLevel::Warning, args...);
    }
    template <class... Args>
    static void Error(const Args&... args) {
        Write(LogLevel::Error, args...);
    }

  private:
    template <class... Args>
    static void Write(LogLevel level, const Args&... args) {
        if (!Enabled(level)) return;
        std::ostringstream line;
        (line << ... << args);
        Emit(level, line.str());
    }
    static void Emit(LogLevel level, std::string_view line);
};

}  // namespace engine
