/*
 * Maps command names to handlers and hands each one the words left after its name.
 */
#include "sim/CommandRegistry.h"

namespace myrmica::sim {

// Adding a name again replaces its earlier entry.
void CommandRegistry::Add(std::string name, std::string usage, Handler handler) {
    entries_[std::move(name)] = {std::move(usage), std::move(handler)};
}

// The command must have at least one word; Driver::Execute drops empty lines beforehand. For "dump
// save", the two-word key is tried before "dump", and its handler gets no arguments.
Outcome CommandRegistry::Run(Driver& driver, const Command& command) const {
    if (command.words.size() >= 2) {
        auto two = entries_.find(command.words[0] + " " + command.words[1]);
        if (two != entries_.end()) return two->second.handler(driver, Args(command.words.begin() + 2, command.words.end()));
    }
    auto one = entries_.find(command.words[0]);
    if (one != entries_.end()) return one->second.handler(driver, Args(command.words.begin() + 1, command.words.end()));
    return Outcome::Malformed("unknown command \"" + command.words[0] + (command.words.size() >= 2 ? " " + command.words[1] : "") + "\"");
}

std::vector<std::string> CommandRegistry::Usage() const {
    std::vector<std::string> lines;
    for (const auto& [name, entry] : entries_) lines.push_back(entry.usage.empty() ? name : name + " " + entry.usage);
    return lines;
}

} // namespace myrmica::sim
