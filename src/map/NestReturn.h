#pragma once

namespace myrmica {

// Leaving the map for the nest view (BackToNest), as a tap on the home tile does.
class NestReturn {
public:
    virtual ~NestReturn() = default;
    virtual void ExecuteBackToNest() = 0;
};

} // namespace myrmica
