/*
 * Carries a position from the start of the ultimate's charge to Skill2, which passes it on as the
 * aim point.
 */
#include "game/fighters/player/TarunoTailBeastController.h"

#include "engine/core/GameObject.h"

void TarunoTailBeastController::EnterInitUltimate() {
    // Saved before the base entry, so nothing done there can shift the aim.
    if (parTuluc) posTuLucShot = parTuluc->transform().position();
    ReleaseFighter::EnterInitUltimate();
}

void TarunoTailBeastController::ExitInitUltimate() {
    ReleaseFighter::ExitInitUltimate();
    if (parTuluc) parTuluc->SetActive(false);
}

void TarunoTailBeastController::Skill2() { MoveKit::Release(*this, UltimateRelease, {}, posTuLucShot); }

FighterClass TarunoTailBeastController::Class() { return ClassOf("TarunoTailBeastController"); }
