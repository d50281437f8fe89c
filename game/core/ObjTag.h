/*
 * Keeps the fight's constant strings in one macro list, from which both the string members of
 * ObjTag and the table returned by Fields are generated, so the two cannot drift apart. Code names
 * a member instead of writing the text, which makes a mistyped name a compile error. The value is
 * what counts at run time: ObjectPooling looks its pools up by text and returns null for a text
 * without a pool. Adding a constant takes a new row in the list and a matching FieldCount.
 */
#pragma once
// The constant strings of the fight: the two side tags ("Player", "Enemy")
// and the effect keys that code names directly. Most fields hold their own
// name; where a field is named unlike its value the value is the pool key.
#include <array>
#include <string>
#include <string_view>

// Every field in declared order, as X(field, "value").
#define OMBRELUX_OBJTAG_FIELDS(X) \
    X(Player, "Player") \
    X(Enemy, "Enemy") \
    X(ShootSkillShuriken, "ShootSkillShuriken") \
    X(HitEffectShuriken, "HitEffectShuriken") \
    X(BlinkEffect, "BlinkEffect") \
    X(HitAtkFx, "HitAtkFx") \
    X(ShootKiBlast, "ShootKiBlast") \
    X(HitEffectKiBlast, "HitEffectKiBlast") \
    X(Taruno_Ultimate, "UltimateTaruno") \
    X(Taruno_ExplosionUltimate, "ExplosionUltimateTaruno") \
    X(Taruno_AnotherSkill, "AnotherTaruno") \
    X(Taruno_ExplosionAnotherSkill, "ExplosionAnotherTaruno") \
    X(Sarute_Ultimate, "SaruteUltimate") \
    X(Sarute_ExplosionUltimate, "SaruteExplosionUltimate") \
    X(Sarute_AnotherSkill, "SaruteAnotherSkill") \
    X(Sarute_ExplosionAnotherSkill, "SaruteExplosionAnotherSkill") \
    X(Goki_Ultimate, "GokiUltimate") \
    X(Goki_ExplosionUltimate, "GokiExplosionUltimate") \
    X(Goki_AnotherSkill, "GokiAnotherSkill") \
    X(Goki_AnotherSkillExplosion, "GokiAnotherSkillExplosion") \
    X(GokiSSJ2_AnotherSkill, "GokiSSJ2AnotherSkill") \
    X(Andread21_Ultimate, "Andread21Ultimate") \
    X(Andread21_UltimateExplosion, "Andread21UltimateExplosion") \
    X(Andread21_Atk_Effect, "Andread21AtkEffect") \
    X(Andread21_AnotherSkill, "Andread21AnotherSkill") \
    X(Andread21_AnotherSkillExplosion, "Andread21AnotherSkillExplosion") \
    X(Andread16_Ultimate, "Andread16Ultimate") \
    X(Andread16_UltimateExplosion, "Andread16UltimateExplosion") \
    X(Andread16_Atk_Effect, "Andread16AtkEffect") \
    X(Andread16_AnotherSkill, "Andread16AnotherSkill") \
    X(Andread16_AnotherSkillExplosion, "Andread16AnotherSkillExplosion") \
    X(Andread17_UltimateExplosion, "Andread17UltimateExplosion") \
    X(Andread17_AnotherSkill, "Andread17AnotherSkill") \
    X(Andread17_AnotherSkillExplosion, "Andread17AnotherSkillExplosion") \
    X(Andread18_AnotherSkill, "Andread18AnotherSkill") \
    X(Andread18_AnotherSkillExplosion, "Andread18AnotherSkillExplosion") \
    X(Pisolo_Ultimate, "PisoloUltimate") \
    X(Pisolo_UltimateExplosion, "PisoloUltimateExplosion") \
    X(Pisolo_AnotherSkill, "PisoloAnotherSkill") \
    X(PisoloAnotherSkillExplosion, "PisoloAnotherSkillExplosion") \
    X(Vell_Ultimate, "VellUltimate") \
    X(Vell_UltimateExplosion, "VellUltimateExplosion") \
    X(Vell_AnotherSkill, "VellAnotherSkill") \
    X(Sappa_Ultimate, "SappaUltimate") \
    X(Sappa_AnotherSkill, "SappaAnotherSkill") \
    X(Trank_Ultimate, "TrankUltimate") \
    X(Trank_UltimateExplosion, "TrankUltimateExplosion") \
    X(Trank_Slash, "TrankSlash") \
    X(Trank_AnotherSkill, "TrankAnotherSkill") \
    X(Gokan_AnotherSkill, "GokanAnotherSkill") \
    X(Gokan_AnotherSkillExplosion, "GokanAnotherSkillExplosion") \
    X(Fizea_AnotherSkill, "FizeaAnotherSkill") \
    X(Fizea_AnotherSkillExplosion, "FizeaAnotherSkillExplosion") \
    X(Rilin_Ultimate, "RilinUltimate") \
    X(Rilin_Kick, "RilinKick") \
    X(Reveta_Ultimate, "RevetaUltimate") \
    X(Reveta_UltimateExplosion, "RevetaUltimateExplosion") \
    X(Reveta_AnotherSkill, "RevetaAnotherSkill") \
    X(Reveta_Explosion, "RevetaExplosion") \
    X(EvilBooUltimate, "EvilBooUltimate") \
    X(EvilBooUltimateExplosion, "EvilBooUltimateExplosion") \
    X(EvilBooAnotherSkill, "EvilBooAnotherSkill") \
    X(EvilBooAnotherSkillExplosion, "EvilBooAnotherSkillExplosion") \
    X(EvilBooShout, "EvilShout") \
    X(FatBooUltimateHit, "FatBooUltimateHit") \
    X(FatBooUltimateFinal, "FatBooUltimateFinal") \
    X(HitSkillFatBoo, "HitSkill3FatBoo") \
    X(FatBooAnotherSkill, "FatBooAnotherSkill") \
    X(BeerasUltimate, "BeerasUltimate") \
    X(BeerasUltimateExplosion, "BeerasUltimateExplosion") \
    X(BeerasAnotherSkill, "BeerasAnotherSkill") \
    X(BeerasAnotherSkillExplosion, "BeerasAnotherSkillExplosion") \
    X(ChampoImpact, "ChampoImpact") \
    X(ChampoAnotherSkill, "ChampoAnotherSkill") \
    X(ChampoAnotherSkillExplosion, "ChampoAnotherSkillExplosion") \
    X(BrolinUltimate, "BrolinUltimate") \
    X(BrolinUltimateExplosion, "BrolinUltimateExplosion") \
    X(BrolinAnotherSkill, "BrolinAnotherSkill") \
    X(BrolinAnotherExplosion, "BrolinAnotherExplosion") \
    X(SamazuUltimate, "SamazuUltimate") \
    X(SamazuAnotherSkill, "SamazuAnotherSkill") \
    X(GogettoUltimate, "GogettoUltimate") \
    X(GogettoAnotherSkill, "GogettoAnotherSkill") \
    X(EvilGokiUltimate, "EvilGokiUltimate") \
    X(EvilGokiAnotherSkillExplosion, "EvilGokiAnotherSkillExplosion") \
    X(EvilGokiAnotherSkillFinalSlash, "EvilGokiAnotherSkillFinalSlash") \
    X(TarunoTailBeastUltimate, "TarunoTailBeastUltimate") \
    X(TarunoTailBeastUltimateExplosion, "TarunoTailBeastUltimateExplosion") \
    X(TarunoTailBeastAnotherSkill, "TarunoTailBeastAnotherSkill") \
    X(TarunoTailBeastAnotherSkillExplosion, "TarunoTailBeastAnotherSkillExplosion") \
    X(TasukeSusanoUltimate, "TasukeSusanoUltimate") \
    X(TasukeSusanoUltimateExplosion, "TasukeSusanoUltimateExplosion") \
    X(TasukeSusanoSlash, "TasukeSusanoSlash") \
    X(RyjenUltimate, "RyjenUltimate") \
    X(RyjenUltimateExplosion, "RyjenUltimateExplosion") \
    X(RyjenAnotherSkill, "RyjenAnotherSkill") \
    X(RyjenAnotherSkillExplosion, "RyjenAnotherSkillExplosion") \
    X(VigittoUltimate, "VigittoUltimate") \
    X(VigittoUltimateExplosion, "VigittoUltimateExplosion") \
    X(VigittoAnotherSkill, "VigittoAnotherSkill") \
    X(VigittoAnotherSkillExplosion, "VigittoAnotherSkillExplosion") \
    X(GotekUltimate, "GotekUltimate") \
    X(GotekUltimateExplosion, "GotekUltimateExplosion") \
    X(GotekAnotherSkill, "GotekAnotherSkill") \
    X(GotekAnotherSkillExplosion, "GotekAnotherSkillExplosion") \
    X(DeadFX, "DeadFX") \
    X(Gyru1Ultimate, "Gyru1Ultimate") \
    X(Gyru2Ultimate, "Gyru2Ultimate") \
    X(Gyru3Ultimate, "Gyru3Ultimate") \
    X(Gyru4Ultimate, "Gyru4Ultimate") \
    X(Gyru1UltimateExlosion, "Gyru1UltimateExlosion") \
    X(Gyru2UltimateExlosion, "Gyru2UltimateExlosion") \
    X(Gyru3UltimateExlosion, "Gyru3UltimateExlosion") \
    X(Gyru4UltimateExlosion, "Gyru4UltimateExlosion") \
    X(Andread1Ultimate, "Andread1Ultimate") \
    X(Andread2Ultimate, "Andread2Ultimate") \
    X(Andread3Ultimate, "Andread3Ultimate") \
    X(Andread4Ultimate, "Andread4Ultimate") \
    X(Andread1UltimateExplosion, "Andread1UltimateExplosion") \
    X(Andread2UltimateExplosion, "Andread2UltimateExplosion") \
    X(Andread3UltimateExplosion, "Andread3UltimateExplosion") \
    X(Andread4UltimateExplosion, "Andread4UltimateExplosion") \
    X(Manekian1Ultimate, "Manekian1Ultimate") \
    X(Manekian2Ultimate, "Manekian2Ultimate") \
    X(Manekian3Ultimate, "Manekian3Ultimate") \
    X(Manekian4Ultimate, "Manekian4Ultimate") \
    X(Manekian1UltimateExplosion, "Manekian1UltimateExplosion") \
    X(Manekian2UltimateExplosion, "Manekian2UltimateExplosion") \
    X(Manekian3UltimateExplosion, "Manekian3UltimateExplosion") \
    X(Manekian4UltimateExplosion, "Manekian4UltimateExplosion") \
    X(Vell1Ultimate, "Vell1Ultimate") \
    X(Vell2Ultimate, "Vell2Ultimate") \
    X(Vell3Ultimate, "Vell3Ultimate") \
    X(Vell4Ultimate, "Vell4Ultimate") \
    X(Universe1Ultimate, "Universe1Ultimate") \
    X(Universe2Ultimate, "Universe2Ultimate") \
    X(Universe3Ultimate, "Universe3Ultimate") \
    X(Universe4Ultimate, "Universe4Ultimate") \
    X(UniverseUltimateExplosion, "UniverseUltimateExplosion") \
    X(RevetaJ4GodUltimate, "RevetaJ4GodUltimate") \
    X(RevetaJ4GodExplosion, "RevetaJ4GodExplosion") \
    X(RevetaJ4GodAnotherSkill, "RevetaJ4GodAnotherSkill") \
    X(RevetaJ4GodAnotherSkillExplosion, "RevetaJ4GodAnotherSkillExplosion") \
    X(RevetaBlueUltraUltimate, "RevetaBlueUltraUltimate") \
    X(RevetaBlueUltraAnotherSkill, "RevetaBlueUltraAnotherSkill") \
    X(GokiUltraUltimate, "GokiUltraUltimate") \
    X(GokiGodUltimate, "GokiGodUltimate") \
    X(GokiSj4Ultimate, "GokiSj4Ultimate") \
    X(HeatUltimate, "HeatUltimate") \
    X(HeatSkill3, "HeatSkill3") \
    X(HeatSkill3Explosion, "HeatSkill3Explosion") \
    X(RasashiAnotherExplosion, "RasashiAnotherExplosion") \
    X(AsukaUltimate, "AsukaUltimate") \
    X(AsukaAnotherSkill, "AsukaAnotherSkill") \
    X(AsukaAnotherSkillExplosion, "AsukaAnotherSkillExplosion") \
    X(BooEliteUltimate, "BooEliteUltimate") \
    X(BooEliteUltimateExplosion, "BooEliteUltimateExplosion") \
    X(KaisEliteUltimate, "KaisEliteUltimate") \
    X(KaisEliteUltimateExplosion, "KaisEliteUltimateExplosion") \
    X(GodEliteUltimate, "GodEliteUltimate") \
    X(RashaShiAnother, "RashaShiAnother") \
    X(HeatUltimateExplosion, "HeatUltimateExplosion") \
    X(KarienSkill2, "KarienSkill2") \
    X(KarienSkill2Explosion, "KarienSkill2Explosion") \
    X(KarienSkill3, "KarienSkill3") \
    X(KarienSkill3Explosion, "KarienSkill3Explosion") \
    X(HaretSkill2, "HaretSkill2") \
    X(HaretSkill2Explosion, "HaretSkill2Explosion") \
    X(HaretSkill3, "HaretSkill3") \
    X(HaretSkill3Explosion, "HaretSkill3Explosion") \
    X(KelfalaSkill2, "KelfalaSkill2") \
    X(KelfalaSkill2Explosion, "KelfalaSkill2Explosion") \
    X(KelfalaSkill3, "KelfalaSkill3") \
    X(KelfalaLegendSkill2, "KelfalaLegendSkill2") \
    X(KelfalaLegendSkill2Explosion, "KelfalaLegendSkill2Explosion") \
    X(KelfalaLegendSkill3, "KelfalaLegendSkill3") \
    X(KelfalaLegendSkill3Explosion, "KelfalaLegendSkill3Explosion") \
    X(KabaSkill2, "KelfalaLegendSkill2") \
    X(KabaSkill3, "KelfalaLegendSkill3") \
    X(WixSkill2, "WixSkill2") \
    X(WixSkill2Explosion, "WixSkill2Explosion") \
    X(WixSkill3, "WixSkill3") \
    X(KasindaiSkill2, "KasindaiSkill2") \
    X(KasindaiSkill2Explosion, "KasindaiSkill2Explosion") \
    X(KasindaiSkill3, "KasindaiSkill3") \
    X(JanambeSkill2, "JanambeSkill2") \
    X(CullerSkill2Explosion, "CullerSkill2Explosion") \
    X(CullerSkill3, "CullerSkill3") \
    X(CullerSkill3Explosion, "CullerSkill3Explosion") \
    X(CullerGoldenSkill2, "CullerGoldenSkill2") \
    X(CullerGoldenSkill3, "CullerGoldenSkill3") \
    X(Say_CoreSkill2Elite1, "Say_CoreSkill2Elite1") \
    X(Say_CoreSkill2ExplosionElite1, "Say_CoreSkill2ExplosionElite1") \
    X(Say_CoreSkill2Elite2, "Say_CoreSkill2Elite2") \
    X(Say_CoreSkill2ExplosionElite2, "Say_CoreSkill2ExplosionElite2") \
    X(Say_CoreSkill2Elite3, "Say_CoreSkill2Elite3") \
    X(Say_CoreSkill2ExplosionElite3, "Say_CoreSkill2ExplosionElite3") \
    X(Say_CoreSkill2Elite4, "Say_CoreSkill2Elite4") \
    X(Say_CoreSkill2ExplosionElite4, "Say_CoreSkill2ExplosionElite4") \
    X(KasindaiSkill3Explosion, "KasindaiSkill3Explosion") \
    X(WixSkill3Explosion, "WixSkill3Explosion") \
    X(CoreSkill3Elite, "CoreSkill3Elite") \
    X(BattleSkill3, "BattleSkill3") \
    X(RoyalSkill3, "RoyalSkill3") \
    X(RoyalSkill3Explosion, "RoyalSkill3Explosion")

// Holds only static members, so no instance is needed: code reads ObjTag::Player directly. The
// string members serve the running game, while Fields gives the same rows as data that can be
// walked in a loop, which separate members do not allow. Since the members come from the list, a
// row cannot be called Field, Fields or FieldCount, as these names are already taken in the class,
// and two rows cannot share a field name. Two rows may share a value.
class ObjTag {
public:
// Makes one string member of a row: X(Taruno_Ultimate, "UltimateTaruno") becomes a static const
// std::string named Taruno_Ultimate that holds "UltimateTaruno". The first argument is therefore
// used as an identifier and must be a valid one, while the second must be a string literal. The
// inline keyword lets the header hold the definition itself: without it each constant would need
// its own definition in a source file. All source files that include the header share the same
// object.
#define OMBRELUX_OBJTAG_DECLARE(field, value) static inline const std::string field = value;
    // The strings are set up at program start, not on first use. A static object in another source
    // file that reads one of them in its own initializer needs this header included above it,
    // because that is what puts the strings first. The macro is removed right after the expansion,
    // so that the name does not leak into files that include this header. The list macro itself
    // stays defined, because ObjTag.cpp expands it again for the table.
    OMBRELUX_OBJTAG_FIELDS(OMBRELUX_OBJTAG_DECLARE)
#undef OMBRELUX_OBJTAG_DECLARE

    struct Field {
        // The identifier as written in the list, for example "Taruno_Ultimate", made from the code
        // by the preprocessor. It is unique in the table, because a class cannot declare two
        // members of the same name, so it is the one to use when a check has to point at a row.
        // Both views refer to string literals, which live as long as the program, so copies of a
        // Field may be kept freely.
        std::string_view name;
        // The text held by the string member of the same row, "UltimateTaruno" in the example
        // above. It is not unique: KabaSkill2 holds "KelfalaLegendSkill2", the same as the field
        // KelfalaLegendSkill2, so a search by value can match more than one row and a map keyed by
        // value would merge them. Changing a value changes which pool the code asks for, so it
        // must go together with the name under which that pool is filled.
        std::string_view value;
    };
    // The number of rows, written by hand because the size of the array type must be known here.
    // It has to change together with the list: one more row means one more here. If the list is
    // longer than this number, the table in ObjTag.cpp has too many initializers and does not
    // compile. If the list is shorter, it does compile, but the table ends in entries whose name
    // and value are both empty, and a loop over Fields would visit them as if they were constants.
    static constexpr int FieldCount = 205;
    // The whole table, in declared order (for checks and tools).
    static const std::array<Field, FieldCount>& Fields();
};
