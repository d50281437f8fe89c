#pragma once
// Plays a clip on a source once it has loaded, releasing the loaded asset at once.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class AuidoAdress : public engine::Component {
public:
    engine::AudioSource* audioSource = nullptr;
    std::string audioClip;  // asset reference

    void Show();
};
