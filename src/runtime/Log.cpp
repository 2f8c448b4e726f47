/*
 * Keeps the log entries in memory and hands each new one to the listener right after storing it.
 * taken_ marks how many entries TakeSinceLastTake has already given out; entries_ itself keeps
 * them until Clear.
 */
#include "runtime/Log.h"

namespace rt {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Message: return "message";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
    }
    return "message";
}

void Log::Write(LogLevel level, std::string text) {
    entries_.push_back({level, std::move(text)});
    if (listener_) listener_(entries_.back());
}

std::vector<LogEntry> Log::TakeSinceLastTake() {
    std::vector<LogEntry> result(entries_.begin() + static_cast<std::ptrdiff_t>(taken_), entries_.end());
    taken_ = entries_.size();
    return result;
}

bool Log::Contains(std::string_view text) const {
    // Compares whole texts; a part of an entry does not match.
    for (const auto& e : entries_)
        if (e.text == text) return true;
    return false;
}

void Log::Clear() {
    entries_.clear();
    // Must go back with the entries, or the next take would start beyond the end of the vector.
    taken_ = 0;
}

std::string FormatLogLine(const LogEntry& entry) {
    std::string line(LogLevelName(entry.level));
    line += ": ";
    for (char c : entry.text) {
        if (c == '\n') line += "\\n";
        else if (c == '\r') continue;
        else line += c;
    }
    return line;
}

} // namespace rt
