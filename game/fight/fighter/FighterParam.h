#pragma once
// The animator parameters of a fighter: both fighter controllers declare them.
// Code names them by this enum; the names below are looked up once per controller.
#include <array>
#include <cstddef>
#include <string_view>

enum class FighterParam {
    Hit, Defense, Dash, Dead, Win, TranformMode, Ultimate, AnotherSkill, Skill2,
    IndexShoot, CanCombo, PowerUp, MoveForward, IdleGround, Shoot, Horizontal, Verticle,
    Count
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(FighterParam::Count)> kFighterParamNames = {
    "Hit", "Defense", "Dash", "Dead", "Win", "TranformMode", "Ultimate", "AnotherSkill", "Skill2",
    "IndexShoot", "CanCombo", "PowerUp", "MoveForward", "IdleGround", "Shoot", "Horizontal", "Verticle",
};
static_assert(!kFighterParamNames.back().empty(), "a name for every parameter");
