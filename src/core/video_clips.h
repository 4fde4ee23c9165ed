// The night's video clips: the table of clips, the pure decision of what a request for a clip
// does (relay, event sound, or the frame to show), and Play_Video, which carries it out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class Game;
struct GameState;

// What a clip's caption line names: its subject as a raid slot, a unit or a target, or a fixed
// text.
enum class Clip_Caption {
    Raid,          // "Raid " and the raid's name
    Unit,          // the unit's name
    Unit_Lands,    // the unit's name and " lands!"
    Unit_Pauke,    // the unit's name and ": Pauke-Pauke!"
    Unit_Horrido,  // the unit's name and ": Horrido!"
    Target,        // the target's name
    Radar,         // "Radar Detects a New Raid!"
    Control,       // "Fighter Control Center"
    Empty,
};

// One film of the "video" folder: its clip id (0 for the opening), file, the time it is taken to
// run, its caption and the picture size it is made at.
struct Video_Clip {
    int id = 0;
    std::string_view file;
    int run_ms = 0;
    Clip_Caption caption = Clip_Caption::Empty;
    int width = 0;
    int height = 0;
};

inline constexpr int kClipWidth = 164;
inline constexpr int kClipHeight = 140;

inline constexpr std::array<Video_Clip, 26> kVideoClips = {{
    {5, "RAFTakeoff.wmv", 8000, Clip_Caption::Raid, kClipWidth, kClipHeight},
    {6, "RAFTakeoff2.wmv", 5000, Clip_Caption::Raid, kClipWidth, kClipHeight},
    {7, "RAFKill.wmv", 7300, Clip_Caption::Unit, kClipWidth, kClipHeight},
    {8, "RAFKill2.wmv", 8100, Clip_Caption::Empty, kClipWidth, kClipHeight},
    {9, "RAFLanding.wmv", 5000, Clip_Caption::Raid, kClipWidth, kClipHeight},
    {10, "RAFLanding2.wmv", 7000, Clip_Caption::Raid, kClipWidth, kClipHeight},
    {11, "RAF_Flying1.wmv", 6100, Clip_Caption::Raid, kClipWidth, kClipHeight},
    {12, "RAF_Flying2.wmv", 6100, Clip_Caption::Raid, kClipWidth, kClipHeight},
    {13, "RAF_Flying3.wmv", 5100, Clip_Caption::Raid, kClipWidth, kClipHeight},
    {20, "Radar.wmv", 6100, Clip_Caption::Radar, kClipWidth, kClipHeight},
    {25, "Controllers1.wmv", 6100, Clip_Caption::Control, kClipWidth, kClipHeight},
    {26, "Controllers2.wmv", 5100, Clip_Caption::Control, kClipWidth, kClipHeight},
    {30, "GETakeoff.wmv", 8100, Clip_Caption::Unit, kClipWidth, kClipHeight},
    {31, "GELanding.wmv", 6100, Clip_Caption::Unit_Lands, kClipWidth, kClipHeight},
    {32, "GETakeoff2.wmv", 5100, Clip_Caption::Unit, kClipWidth, kClipHeight},
    {35, "Pauke1.wmv", 3100, Clip_Caption::Unit_Pauke, kClipWidth, kClipHeight},
    {36, "Pauke2.wmv", 7100, Clip_Caption::Unit_Pauke, kClipWidth, kClipHeight},
    {37, "Pauke3.wmv", 4000, Clip_Caption::Unit_Pauke, kClipWidth, kClipHeight},
    {40, "GEKill.wmv", 6100, Clip_Caption::Unit_Horrido, kClipWidth, kClipHeight},
    {41, "GEKill2.wmv", 3100, Clip_Caption::Unit_Horrido, kClipWidth, kClipHeight},
    {42, "GEKill3.wmv", 7000, Clip_Caption::Empty, kClipWidth, kClipHeight},
    {45, "RAFCrash.wmv", 7100, Clip_Caption::Raid, kClipWidth, kClipHeight},
    {50, "BombRun.wmv", 8100, Clip_Caption::Target, kClipWidth, kClipHeight},
    {55, "QRV_Flak2.wmv", 3500, Clip_Caption::Target, kClipWidth, kClipHeight},
    {60, "QRV_Flak1.wmv", 8000, Clip_Caption::Target, kClipWidth, kClipHeight},
    {70, "Firestorm.wmv", 11100, Clip_Caption::Target, kClipWidth, kClipHeight},
}};

// The title window's opening film: 30 s with its title card from about 25 s, so that the
// 28-second timer closes on the card.
inline constexpr Video_Clip kOpeningVideo = {0,  "QRV_Opening.wmv", 30000, Clip_Caption::Empty, 768,
                                             576};

// The clip of `id`; none for an id the table does not hold.
const Video_Clip* Find_Video_Clip(int id);

// The full path of a film of the "video" folder under the install folder.
std::string Video_Path(const std::string& install_folder, std::string_view file);

// What a shown clip does to the main window's video frame.
struct Video_Display {
    int clip = 0;
    std::string file;  // Video_File: the film's full path
    int run_ms = 0;
    int timer_ms = 0;  // tmrVideo: the run time and two seconds
    // Where the frame moves (pixels of the main window); none for a side that places nothing.
    std::optional<int> left, top;
    // lblVideo's back colour (a colour number, 0xBBGGRR); none leaves it.
    std::optional<int32_t> caption_back_color;
    std::string caption;

    bool operator==(const Video_Display&) const = default;
};

// What a request for a clip comes to, step by step.
enum class Video_Outcome {
    Nothing,      // fast speed, or an id no film has
    Event_Sound,  // already shown this week, or videos switched off: the event's sound
    Dropped,      // another clip is playing, or the clip is the other side's
    Play,
};

struct Video_Decision {
    Video_Outcome outcome = Video_Outcome::Nothing;
    bool relay = false;  // the request goes to the peer ("245")
    std::string title;   // Label2 when the clip plays: "Video - " and the id
    Video_Display display;
    int16_t played_after = 0;  // Videos_Played of the clip once it has played

    bool operator==(const Video_Decision&) const = default;
};

// The caption of a clip about `subject`; a subject outside its table gives an empty name.
std::string Video_Caption(const GameState& state, Clip_Caption caption, int subject);

// The pure decision: what Play_Video does for clip `clip`, `side` (0 both, 1 British, 2 German)
// and `subject`, while another clip plays (`busy`) or not. `install_folder` makes Video_File.
Video_Decision Decide_Video(const GameState& state, int clip, int side, int subject, bool busy,
                            const std::string& install_folder);

// Clip `clip` for `side` (0 both) about `subject` (a mission slot, unit or location); the third
// argument is not read. Relays the request off the client, plays the event's sound when the clip
// has already been shown this week or videos are off, and otherwise shows it in the main
// window's video frame. An id no film has is logged and does nothing.
void Play_Video(Game& game, int clip, int side, int unused, int subject);

// Whether a clip is playing. With no main window, whose tmrVideo clears Video_Playing, a clip
// counts as over once the event loop's clock has passed its run time and two seconds (at once
// with no loop).
bool Video_Busy(Game& game);

// The clip that plays stops: its picture and sound, the frame hidden, Video_Playing cleared. A
// new game and a load call it, so that no clip outlives its game.
void Stop_Video(Game& game);

}  // namespace core
