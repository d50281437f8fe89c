#pragma once
// The clicks that lead from the home screen's root (from frame 60) into a
// mode's fight, in canvas pixels (1920 x 1080, origin bottom left), as
// scripted input lines (docs/input-format.md).

// Versus with both sides random: the chooser, the boost popup, the fight (frame ~227).
inline constexpr const char* kVersusFromHome = R"(
60  click 960 600    # Play: the mode selection
100 click 300 620    # versus
130 click 1380 210   # Go: the versus chooser
160 click 700 80     # Pick: on to the opponent's side
190 click 1220 80    # Fight: the boost popup
220 click 960 340    # its Fight: the fight scene
)";

// A new tournament for the random fighter: the chooser, the draw and the bracket (frame ~161).
inline constexpr const char* kTournamentFromHome = R"(
60  click 960 600    # Play: the mode selection
100 click 300 470    # the tournament
130 click 1380 210   # Go: the fighter chooser (no tournament yet)
160 click 1380 210   # Go with the random fighter: the draw and the bracket
)";
