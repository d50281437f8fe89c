/*
 * Plays a skeleton animation once and lets its events write the text. Play switches the object on,
 * hooks the callbacks through Bind and only then starts the animation, so its first event already
 * finds a listener.
 */
#include "game/fight/manager/FightBanner.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/ui/Text.h"

void FightBanner::PlayOn(engine::GameObject* go) {
    if (!go) return;
    if (FightBanner* banner = go->GetComponent<FightBanner>()) banner->Play();
    else go->SetActive(true);
}

void FightBanner::Play() {
    gameObject().SetActive(true);
    Bind();
    if (engine::SkeletonAnimation* s = skeleton.Get()) s->SetAnimation(0, Animation, false);
}

void FightBanner::Bind() {
    engine::SkeletonAnimation* s = skeleton.Get();
    // With no skeleton set, bound_ stays false, so a later call can still hook it.
    if (bound_ || !s) return;
    bound_ = true;
    // The skeleton keeps these callbacks and may outlive the banner, so they hold it weakly and do
    // nothing once it is gone.
    engine::Weak<FightBanner> self = this;
    s->onEvent = [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
        if (FightBanner* me = self.Get(); me && e.name == TextEvent) me->Show(e.stringValue);
    };
    s->onComplete = [self](engine::TrackEntry&) {
        if (FightBanner* me = self.Get()) me->Show("");
    };
}

void FightBanner::Show(const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
    ENGINE_TRACE("banner", {"name", gameObject().name()}, {"text", value});
}

std::shared_ptr<const engine::SkeletonData> FightBanner::Load(const std::string& name) {
    auto loaded = engine::SkeletonData::LoadFile(engine::AssetLoader::Get().root() + "/skeleton/" + name + ".json");
    if (!loaded) {
        engine::Log::Error("banner {}: {}", name, loaded.Error());
        return nullptr;
    }
    // Checked at load because Play asks for this animation without testing that it exists.
    if (!loaded.Value()->FindAnimation(Animation)) {
        engine::Log::Error("banner {}: no animation \"{}\"", name, Animation);
        return nullptr;
    }
    return loaded.Value();
}
