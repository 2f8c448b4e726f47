#pragma once

namespace myrmica {

// The interface click of the audio manager (AudioManager).
class InterfaceSound {
public:
    virtual ~InterfaceSound() = default;
    virtual void PlayInterfaceSound() = 0;
};

} // namespace myrmica
