#pragma once
// The two game enums shared by the whole game: which game a match plays and how
// its seats are played. Plain values owned by the rules; no other values occur.

enum EM_GAME_TYPE {
    EM_GAME_TYPE_LUDO = 1,   // the "fly" game: 76 squares, four pawns per seat
    EM_GAME_TYPE_SNAKE = 2,  // Snakes and Ladders: 100 squares, one pawn per seat
};

enum EM_GAME_MODE {
    EM_GAME_MODE_VS_AI = 0,         // seat 1 human, the others computer seats
    EM_GAME_MODE_LOCAL_MULTI = 1,   // every seat a human sharing the device
    EM_GAME_MODE_ONLINE_MULTI = 2,  // seat 1 human against named computer opponents, timed turns
};
