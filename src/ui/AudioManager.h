#pragma once
#include "core/Hooks/InterfaceSound.h"
#include "core/Hooks/MusicControl.h"
#include "runtime/MonoSingleton.h"
#include "runtime/Weak.h"
#include "runtime/audio/AudioSource.h"

namespace myrmica {

// The game scene's sounds: the background music of the nest, the map and winter, and the
// interface sounds. Their volumes come from the options when the scene starts.
class AudioManager : public rt::MonoSingleton<AudioManager>, public MusicControl, public InterfaceSound {
public:
    static constexpr float kDefaultVolume = 0.5f;

    rt::Weak<rt::AudioSource> bg_nest;
    rt::Weak<rt::AudioSource> bg_map;
    rt::Weak<rt::AudioSource> bg_winter;
    rt::Weak<rt::AudioSource> interF;
    rt::Weak<rt::AudioSource> interFDeathBell;
    rt::Weak<rt::AudioSource> antsdied;

    void PlayInterfaceSound() override;
    void PlayWinterSound() override;
    void PlayRegularSound() override;

protected:
    void Start() override;
};

} // namespace myrmica
