#pragma once
// Shows one of a list of sprites once it has loaded.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

class LoadSprite : public engine::Component {
public:
    engine::Image* spr = nullptr;
    std::vector<std::string> listSprite;  // sprite asset references

    void LoadSpr(int index);
};
