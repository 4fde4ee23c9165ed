// The rules carry the game's own colour numbers.
inline constexpr int kCareful = 0x0000FF;
