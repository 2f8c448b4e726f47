#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class LogLevel { Message, Warning, Error, Exception };

// Name of a level as the driver and the log file print it ("message", "warning", ...).
std::string_view LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The debug log. Its texts are part of the game's behaviour (tests read them), but the
// player never sees them.
class Log {
public:
    void Message(std::string text) { Write(LogLevel::Message, std::move(text)); }
    void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }
    void Exception(std::string text) { Write(LogLevel::Exception, std::move(text)); }
    void Write(LogLevel level, std::string text);

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // Entries written since the previous call (the driver's "dump log").
    std::vector<LogEntry> TakeSinceLastTake();
    bool Contains(std::string_view text) const;
    void Clear();

    // Called for every entry as it is written (the driver's --log file, the app's console).
    void SetListener(std::function<void(const LogEntry&)> listener) { listener_ = std::move(listener); }

private:
    std::vector<LogEntry> entries_;
    std::size_t taken_ = 0;
    std::function<void(const LogEntry&)> listener_;
};

// One entry as "level: text", with line breaks written as \n so that an entry is one line.
std::string FormatLogLine(const LogEntry& entry);

} // namespace rt
