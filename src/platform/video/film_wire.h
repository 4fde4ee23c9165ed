// What the game and its film process say to each other over their socket, and the bounds the
// game holds every answer to. Both ends are built from this one header.
#pragma once

#include <cstdint>

namespace platform::video::film_wire {

// The film process's file name, beside the program (or one folder up, for the test programs).
inline constexpr const char* kFilmServerFile = "varnmoor_films";

// Requests, one byte each, followed by their fields (native 32-bit integers, texts as a 32-bit
// length and the bytes):
//   kOpen      the film's path
//   kNext      nothing
//   kFrame     width, height
inline constexpr uint8_t kOpen = 'O';
inline constexpr uint8_t kNext = 'N';
inline constexpr uint8_t kFrame = 'F';

// Every answer is any number of kLogLine records (a text: one line of the library's messages
// about the film) and then one kReply record:
//   to kOpen   1, width, height, frames, frames a second, sound rate, channels, a 64-bit sample
//              count and the samples; or 0 and the reason as a text
//   to kNext   1 (a frame), 0 (the end) or -1 (a decoding error)
//   to kFrame  1 and width x height pixels (0xAARRGGBB), or 0
inline constexpr uint8_t kLogLine = 'L';
inline constexpr uint8_t kReply = 'R';

// The largest side of a film's picture or of the frame asked for.
inline constexpr int kMostSide = 4096;
// The longest text either end sends (a reason or a line of the library's messages).
inline constexpr uint32_t kMostText = 4096;
// The most channels and the highest rate a sound track may have.
inline constexpr int kMostChannels = 8;
inline constexpr int kMostRate = 192000;

}  // namespace platform::video::film_wire
