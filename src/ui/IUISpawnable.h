#pragma once

namespace myrmica {

// A panel of the panel stack that is opened with a selection number (which room, which kind).
class IUISpawnable {
public:
    virtual ~IUISpawnable() = default;
    virtual void Spawn(int selection) = 0;
};

} // namespace myrmica
