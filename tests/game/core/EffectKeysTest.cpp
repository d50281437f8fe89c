// The effect-key vocabulary: EffectEnum's numbering and names, and ObjTag's
// fields and values.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/EffectEnum.h"
#include "game/core/ObjTag.h"

namespace {

// Pins down the two vocabularies for effect keys: the numbered EffectEnum and the string fields of
// ObjTag. The enum tests fix the numbers and check that name and value convert both ways. The
// ObjTag tests compare its field table with the enum's names and count where the two differ, so
// adding, renaming or dropping a key on one side changes a count here.
TEST(EffectEnum, NumberingSpotChecks) {
    const std::pair<EffectEnum, int> spots[] = {
        {EffectEnum::ShootSkillShuriken, 0},   {EffectEnum::HitAtkFx, 3},          {EffectEnum::ShootKiBlast, 4},
        {EffectEnum::FizeaAnotherSkillExplosion, 50}, {EffectEnum::GotekUltimate, 100}, {EffectEnum::DeadFX, 104},
        {EffectEnum::AsukaUltimate, 150},      {EffectEnum::KabaSkill2, 175},      {EffectEnum::KabaSkill3, 176},
        {EffectEnum::BattleSkill3, 200},       {EffectEnum::MigraForm2Skill3Exp, 243},
    };
    for (auto [value, number] : spots) EXPECT_EQ(static_cast<int>(value), number) << EffectEnumName(value);
    // The last value is 243 and numbering starts at 0, so the count is 244. The name test and the
    // effect pools loop up to this count.
    EXPECT_EQ(EffectEnumCount, 244);
}

TEST(EffectEnum, NamesRoundTripAndAreUnique) {
    std::set<std::string_view, std::less<>> names;
    for (int i = 0; i < EffectEnumCount; ++i) {
        const auto value = static_cast<EffectEnum>(i);
        const std::string_view name = EffectEnumName(value);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(EffectEnumFromName(name), value);
    }
    EXPECT_EQ(EffectEnumName(EffectEnum::HitSkill3FatBoo), "HitSkill3FatBoo");
    EXPECT_EQ(EffectEnumName(static_cast<EffectEnum>(244)), "");
    EXPECT_EQ(EffectEnumName(static_cast<EffectEnum>(-1)), "");
    // This text is an ObjTag value without an enumerator, so the lookup must give nothing rather
    // than a similar key.
    EXPECT_FALSE(EffectEnumFromName("HeatSkill3Explosion"));
    EXPECT_FALSE(EffectEnumFromName("Player"));
    // Near misses of every name (shorter, longer, a byte changed at either
    // end or in the middle) are found only when they are names themselves.
    for (std::string_view name : names) {
        std::vector<std::string> near = {std::string(name.substr(0, name.size() - 1)), std::string(name) + "x",
                                         "x" + std::string(name.substr(1)), std::string(name)};
        // Flips the lowest bit of the middle byte in the fourth copy: "HitAtkFx" becomes
        // "HitAukFx". A lookup that compares only length and ends would still accept it.
        near.back()[name.size() / 2] ^= 1;
        // A near miss may happen to be another key's name, so the expected answer comes from the
        // set instead of being a plain no.
        for (const std::string& n : near) EXPECT_EQ(EffectEnumFromName(n).has_value(), names.contains(n)) << n;
    }
    for (const char* none : {"", "H", "Hit", "HitAtkF"}) EXPECT_FALSE(EffectEnumFromName(none)) << none;
}

TEST(ObjTag, FieldsAndValues) {
    const auto& fields = ObjTag::Fields();
    EXPECT_EQ(fields.size(), 205u);
    EXPECT_EQ(fields.front().name, "Player");
    EXPECT_EQ(fields[1].name, "Enemy");
    EXPECT_EQ(fields.back().name, "RoyalSkill3Explosion");

    int unlike = 0, noEnum = 0;
    std::set<std::string_view, std::less<>> names;
    for (const auto& f : fields) {
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        // Counts fields whose identifier differs from the string they hold, such as
        // Taruno_Ultimate with "UltimateTaruno". Code that needs the pool key must use the value,
        // not the field name.
        if (f.name != f.value) ++unlike;
        if (f.name != "Player" && f.name != "Enemy" && !EffectEnumFromName(f.value)) ++noEnum;
    }
    EXPECT_EQ(unlike, 54);
    EXPECT_EQ(noEnum, 2);  // "RevetaJ4GodAnotherSkillExplosion", "HeatSkill3Explosion"

    // The static fields hold the table's values.
    EXPECT_EQ(ObjTag::Player, "Player");
    EXPECT_EQ(ObjTag::Enemy, "Enemy");
    EXPECT_EQ(ObjTag::Goki_AnotherSkill, "GokiAnotherSkill");
    EXPECT_EQ(ObjTag::Taruno_Ultimate, "UltimateTaruno");
    EXPECT_EQ(ObjTag::Andread21_Atk_Effect, "Andread21AtkEffect");
    EXPECT_EQ(ObjTag::EvilBooShout, "EvilShout");
    EXPECT_EQ(ObjTag::HitSkillFatBoo, "HitSkill3FatBoo");
    EXPECT_EQ(ObjTag::PisoloAnotherSkillExplosion, "PisoloAnotherSkillExplosion");
    // Two fields per pool for the Kaba and Kelfala keys.
    EXPECT_EQ(ObjTag::KabaSkill2, ObjTag::KelfalaLegendSkill2);
    EXPECT_EQ(ObjTag::KabaSkill3, ObjTag::KelfalaLegendSkill3);
    EXPECT_EQ(ObjTag::HeatSkill3Explosion, "HeatSkill3Explosion");
    EXPECT_EQ(ObjTag::RevetaJ4GodAnotherSkillExplosion, "RevetaJ4GodAnotherSkillExplosion");
}

TEST(ObjTag, FortyFiveKeysHaveNoField) {
    // A set, because two pairs of fields share a value. Of the 205 fields, Player, Enemy and two
    // others match no enumerator, which leaves 201. The two shared values bring that to 199
    // distinct keys, and 244 - 199 = 45.
    std::set<std::string_view> values;
    for (const auto& f : ObjTag::Fields()) values.insert(f.value);
    int missing = 0;
    for (int i = 0; i < EffectEnumCount; ++i)
        if (!values.count(EffectEnumName(static_cast<EffectEnum>(i)))) ++missing;
    EXPECT_EQ(missing, 45);
}

}  // namespace
