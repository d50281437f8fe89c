/*
 * Starts one asynchronous load per Show call and leaves the rest to its completion callback.
 */
#include "game/core/AuidoAdress.h"

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

void AuidoAdress::Show() {
    auto& loader = engine::AssetLoader::Get();
    auto request = loader.LoadReferenceAsync(engine::AssetKind::AudioClip, engine::AssetRef{audioClip});
    // The component may be gone before the load ends, so the callback holds it weakly and checks
    // Get.
    engine::Weak<AuidoAdress> self(this);
    request->OnCompleted([self, request](engine::AssetRequest& r) {
        auto* me = self.Get();
        if (me && me->audioSource && r.status() == engine::LoadStatus::Succeeded) {
            if (const engine::AudioClip* clip = engine::Runtime::Current().Get<engine::AudioSystem>().FindClip(r.key())) {
                me->audioSource->SetClip(clip);
                me->audioSource->Play();
            }
        }
        // Outside the checks, so a failed load is released too.
        engine::AssetLoader::Get().Release(request);
    });
}
