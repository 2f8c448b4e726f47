#pragma once
#include "support/TempFolder.h"

namespace testsupport {

// A device on which every tutorial screen has been seen already, so that none covers the
// controls a script presses.
inline void SeenAllTutorials(const TempFolder& dataFolder) {
    dataFolder.Write("settings.json", R"({"int":{"build":0,"dead":0,"drones":0,"eggs":0,"empty":0,"enemy":0,"food":0,)"
                                      R"("harvest":0,"health":0,"overflow":0,"saving":0,"scout":0,"start":0,"winternew":0}})");
}

} // namespace testsupport
