#pragma once

namespace myrmica {

// The background music switch of the audio manager (AudioManager).
class MusicControl {
public:
    virtual ~MusicControl() = default;
    virtual void PlayWinterSound() = 0;
    virtual void PlayRegularSound() = 0;
};

} // namespace myrmica
