#pragma once
// One of the ten result views of a 10-spin.
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

struct ItemRewardSpin {
    engine::Text* txtReward = nullptr;
    engine::Image* imgReward = nullptr;

    // The sprite, opaque white and the text.
    void SetInforItem(const std::string& sprite, const std::string& text) const;
    void SetWatchAdsDoubleSource(const std::string& text) const;
    // Transparent white and no text.
    void SetDisable() const;
};
