#pragma once
#include <stdexcept>
#include <string>

namespace myrmica {

// Why a binary save cannot be read. Raised anywhere inside the reader and caught where the
// file is read, so that a damaged file ends as one clear reason, never as a crash.
class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& why) : std::runtime_error(why) {}
};

} // namespace myrmica
