#pragma once
// The names of the notifications that carry a match and its set-up across the
// game (engine notification centre, delivered synchronously). Where a payload
// exists, the posted object is an engine custom event whose user data points at it.

namespace notice {

// A human seat may throw. Payload: pointer to the seat number. Match, online waiting dialog → game screen.
inline constexpr char kThrowEnable[] = "throw_enable";
// A computer seat's turn: schedule its throw. Payload: pointer to the seat number. Match → game screen.
inline constexpr char kAiThrow[] = "ai_throw";
// The die has finished rolling: use the thrown value. No payload. Dice view → match.
inline constexpr char kMoveWithPoint[] = "move_with_point";
// A seat has finished. Payload: pointer to a bool, the seat is not a computer seat. Match → match's game end.
inline constexpr char kGameOver[] = "game_over";
// The player count was chosen. Payload: pointer to the count. Number and local dialogs → main menu.
inline constexpr char kSelectPlayerCount[] = "select_player_count";
// The colour dialog was cancelled. No payload. Colour dialog → main menu.
inline constexpr char kCancleSelectColor[] = "cancle_select_color";
// Start a match. Payload: pointer to a map text → pointer ("colorData", "nameData"). Set-up dialogs → main menu.
inline constexpr char kGameStart[] = "game_start";
// The gold changed. No payload. Profile store → main menu.
inline constexpr char kFlushGold[] = "flush_gold";

}  // namespace notice
