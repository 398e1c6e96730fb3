/*
 * Sends each log line to stderr, then to the open file, then to the added sinks. They all hang off
 * one state object made on first use, so code that runs before main can log too. The level
 * threshold applies to the console alone: the file and the sinks get every line.
 */
#include "Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

struct LogState {
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool console = true;
    LogLevel consoleLevel = LogLevel::Info;
    std::FILE* file = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

size_t LogCapture::Count(std::string_view text) const {
    // Counts lines, not occurrences: a line holding the text twice adds one, and an empty text
    // matches every line.
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    LogLine line{level, std::string(text)};
    // Levels compare by number: with the threshold at Warning (2), Info (1) is dropped and Error
    // (3) is written.
    if (s.console && level >= s.consoleLevel) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
    }
    if (s.file) {
        std::fprintf(s.file, "[%s] %s\n", LogLevelName(level), line.text.c_str());
        // Flushed per line so that the last lines before a crash reach the file.
        std::fflush(s.file);
    }
    // A sink may add or remove sinks while writing; walk a copy.
    auto sinks = s.sinks;
    // The copy shares ownership, so a sink removed during the walk stays alive and still gets this
    // line.
    for (auto& sink : sinks) sink->Write(line);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) { State().sinks.push_back(std::move(sink)); }

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& sinks = State().sinks;
    // Drops every entry for this sink, even if it was added twice; an unknown sink changes
    // nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() { State().sinks.clear(); }

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }

void Log::EnableConsole(bool on) { State().console = on; }

bool Log::OpenFile(const std::string& path) {
    // The old file is closed first, so when the new one fails to open, no file is being written.
    CloseFile();
    State().file = std::fopen(path.c_str(), "a");
    return State().file != nullptr;
}

void Log::CloseFile() {
    if (State().file) {
        std::fclose(State().file);
        State().file = nullptr;
    }
}

}  // namespace engine
