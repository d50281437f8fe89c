#pragma once
// A fighter's info block on the choosers: name, health, mana, attack and
// critical chance (named parameters of their terms) and the idle animation;
// the random entry (id 0) reads "RANDOM" with "?" values.
namespace engine {
class LocalizedText;
class SkeletonGraphic;
}  // namespace engine

struct FighterInfoBlock {
    engine::LocalizedText* name = nullptr;
    engine::LocalizedText* hp = nullptr;
    engine::LocalizedText* mp = nullptr;
    engine::LocalizedText* atk = nullptr;
    engine::LocalizedText* crit = nullptr;
    engine::SkeletonGraphic* skeleton = nullptr;

    void Show(int id) const;
};
