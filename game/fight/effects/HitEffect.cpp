#include "game/fight/effects/HitEffect.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/effects/DisableWithTime.h"

engine::GameObject* HitEffect::Show(std::string_view key, engine::Vector3 position, float lifetime) {
    PoolRef pool;
    return Show(key, pool, position, lifetime);
}

engine::GameObject* HitEffect::Show(std::string_view key, PoolRef& pool, engine::Vector3 position, float lifetime) {
    if (key.empty()) return nullptr;
    ObjectPooling* pooling = ObjectPooling::THIS.Get();
    engine::GameObject* fx = pooling ? pooling->TakePooledObject(key, pool) : nullptr;
    if (!fx) return nullptr;
    // One still in use is cut short: switched off and on again, or, when
    // that comes to stopping its timer and starting it again, restarted.
    DisableWithTime* restart = nullptr;
    if (fx->activeSelf() && !(restart = DisableWithTime::Restartable(*fx))) fx->SetActive(false);
    fx->transform().SetPosition(position);
    if (lifetime >= 0)
        if (auto* life = fx->GetComponent<DisableWithTime>()) life->time = lifetime;
    if (restart) restart->Restart();
    else fx->SetActive(true);
    return fx;
}

engine::Vector3 HitEffect::RandomInsideSphere(float radius) {
    // Direction from two angles, distance by the cube root for an even spread.
    const float z = engine::Random::Range(-1.0f, 1.0f);
    const float angle = engine::Random::Range(0.0f, 2 * engine::Mathf::PI);
    const float r = radius * std::cbrt(engine::Random::value());
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * ring * std::cos(angle), r * ring * std::sin(angle), r * z};
}

float HitEffect::SoundVolume() {
    // Asked at every hit that plays a sound: read again only once a setting changed.
    struct Read {
        uint64_t changes = UINT64_MAX;  // none yet
        float volume = 1;
    };
    static thread_local Read last;
    const uint64_t changes = engine::PrefStore::Changes();
    if (last.changes != changes) last = {changes, static_cast<float>(engine::Prefs::GetInt("enableSound", 1))};
    return last.volume;
}
