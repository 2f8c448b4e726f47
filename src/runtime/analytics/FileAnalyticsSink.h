#pragma once
#include <filesystem>
#include <string_view>

#include "runtime/analytics/AnalyticsSink.h"

namespace rt {

class Log;

// Appends each event as one JSON line to a file of the data folder; nothing leaves the
// machine. A file that cannot be written is reported once to the log and the events are
// dropped; play goes on.
class FileAnalyticsSink : public AnalyticsSink {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    FileAnalyticsSink(std::filesystem::path file, Log* log) : path_(std::move(file)), log_(log) {}
    void Send(const AnalyticsEvent& event) override;

private:
    std::filesystem::path path_;
    Log* log_;
    bool reported_ = false;
};

} // namespace rt
