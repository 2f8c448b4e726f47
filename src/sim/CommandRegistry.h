#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sim/Command.h"

namespace myrmica::sim {

class Driver;

// What became of a command: done, refused (the game would not let a player do it; nothing
// changed) or malformed (the line itself is wrong).
struct Outcome {
    enum class Kind { Done, Refused, Malformed } kind = Kind::Done;
    std::string why;
    static Outcome Done() { return {}; }
    static Outcome Refused(std::string why) { return {Kind::Refused, std::move(why)}; }
    static Outcome Malformed(std::string why) { return {Kind::Malformed, std::move(why)}; }
};

// Commands by name. A command may take its first argument as a sub-name ("dump save"):
// register it as "dump save" and the registry matches the longest name first.
class CommandRegistry {
public:
    // Gets the words after the command's name.
    using Handler = std::function<Outcome(Driver&, const Args&)>;

    void Add(std::string name, std::string usage, Handler handler);
    Outcome Run(Driver& driver, const Command& command) const;
    // "name usage" lines, for --help.
    std::vector<std::string> Usage() const;

private:
    struct Entry {
        std::string usage;
        Handler handler;
    };
    std::map<std::string, Entry> entries_;
};

} // namespace myrmica::sim
