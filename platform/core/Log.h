#pragma once
// The engine log: levels, and sinks that each get every line at or above their level.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

// Keeps every line in memory; tests read what was logged through it.
class LogCapture : public LogSink {
public:
    void Write(const LogLine& line) override { lines.push_back(line); }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { lines.clear(); }
    std::vector<LogLine> lines;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Sinks are shared so a test can keep its capture after adding it.
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();

    // The console sink writes to stderr from this level up (Info by default).
    static void SetConsoleLevel(LogLevel level);
    static void EnableConsole(bool on);

    // Appends every line to a file (the game puts it in its data folder). False if it cannot open.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
};

}  // namespace engine
