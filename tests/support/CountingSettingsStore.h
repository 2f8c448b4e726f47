#pragma once
#include "runtime/MemorySettingsStore.h"

namespace myrmica::testing {

// A settings store in memory that counts its flushes.
class CountingSettingsStore : public rt::MemorySettingsStore {
public:
    bool Save() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

} // namespace myrmica::testing
