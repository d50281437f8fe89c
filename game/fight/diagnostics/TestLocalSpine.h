#pragma once
// Developer aid: an interface skeleton that takes `dataViet` or `dataEng` when
// the language changes (it listens from its first frame, without switching then).
#include <memory>

#include "engine/core/Component.h"
#include "engine/locale/Localization.h"

namespace engine {
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

class TestLocalSpine : public engine::Component {
public:
    std::shared_ptr<const engine::SkeletonData> dataEng;
    std::shared_ptr<const engine::SkeletonData> dataViet;
    engine::SkeletonAnimation* skeletonGraphics = nullptr;  // the one on the object when unset

    void RestartPopupText();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Localization::Subscription languageChanged_;
};
