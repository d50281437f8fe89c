#pragma once
// The sound service: interface and fight sounds on a few effect channels and
// the music on one channel, with the stored "enableSound" / "enableMusic"
// switches. It holds the clips the rest of the game names.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class SoundManager : public engine::Component {
public:
    std::string mainMenuBGM;
    std::string worldMap;
    std::vector<std::string> audioBgGame;
    std::map<std::string, std::string, std::less<>> clips;  // field name -> clip reference
    std::vector<std::string> audioCombo;
    std::vector<std::string> audioMissCombo;
    int fxChannelCount = 4;

    bool useAuthoredContents = true;

    void Awake() override;
    void Start() override;

    // The clip reference of a clip field ("punch"); empty when there is none.
    const std::string& Clip(std::string_view field) const;
    void PlaySoundFX(const std::string& audio, bool isLoop = false);
    void PlaySoundBG(const std::string& audioClip, bool isloop);

    bool LoadAuthoredContents();
};
