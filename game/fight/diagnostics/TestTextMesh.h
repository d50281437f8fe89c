#pragma once
// Developer aid: types `stringShow` into `txtShow` over 5 s (rich text kept)
// as a tween tagged "ShowText"; Skip empties the text and stops it.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class TestTextMesh : public engine::Component {
public:
    engine::Text* txtShow = nullptr;
    std::string stringShow;

    void ShowText();
    void Skip();
};
