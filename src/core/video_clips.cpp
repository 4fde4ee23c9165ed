#include "core/video_clips.h"

#include <algorithm>

#include "core/event_loop.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/wait.h"
#include "platform/files/game_path.h"

namespace core {

namespace {

// Below this game speed (milliseconds a tick) the night runs too fast for clips.
constexpr int kClipNormalSpeed = 1000;
// The timer holds Video_Playing this long after the clip's run time.
constexpr int kTimerMarginMs = 2000;
// How long the title stays before the clip opens.
constexpr int kOpenDelayMs = 100;
// Clips shown whenever they are asked for; every other clip once a week.
constexpr std::array kRepeatableClips = {50, 55, 60};
// Where the frame stands for each side, and the caption's back colour (the British look).
constexpr int kFrameLeft = 12;
constexpr int kBritishFrameTop = 400;
constexpr int kGermanFrameTop = 5;
constexpr int32_t kBritishLook = 74 << 16 | 99 << 8 | 107;
constexpr int32_t kGermanLook = 0;

std::string clip_unit_name(const GameState& state, int unit) {
    if (unit < 0 || unit > kUnits.last) return {};
    return RTrim(state.Units[unit].Name.view());
}

}  // namespace

const Video_Clip* Find_Video_Clip(int id) {
    const auto* found = std::find_if(kVideoClips.begin(), kVideoClips.end(),
                                     [id](const Video_Clip& clip) { return clip.id == id; });
    return found == kVideoClips.end() ? nullptr : &*found;
}

std::string Video_Path(const std::string& install_folder, std::string_view file) {
    return platform::files::map_game_path(install_folder, "\\video\\" + std::string(file)).string();
}

std::string Video_Caption(const GameState& state, Clip_Caption caption, int subject) {
    switch (caption) {
        case Clip_Caption::Raid:
            if (!kMissionSlots.contains(subject)) return "Raid ";
            return "Raid " + RTrim(state.Missions[subject].Name);
        case Clip_Caption::Unit:
            return clip_unit_name(state, subject);
        case Clip_Caption::Unit_Lands:
            return clip_unit_name(state, subject) + " lands!";
        case Clip_Caption::Unit_Pauke:
            return clip_unit_name(state, subject) + ": Pauke-Pauke!";
        case Clip_Caption::Unit_Horrido:
            return clip_unit_name(state, subject) + ": Horrido!";
        case Clip_Caption::Target:
            if (!kLocations.contains(subject)) return {};
            return RTrim(state.Targets[subject].Name.view());
        case Clip_Caption::Radar:
            return "Radar Detects a New Raid!";
        case Clip_Caption::Control:
            return "Fighter Control Center";
        case Clip_Caption::Empty:
            break;
    }
    return {};
}

Video_Decision Decide_Video(const GameState& state, int clip, int side, int subject, bool busy,
                            const std::string& install_folder) {
    Video_Decision decision;
    const Video_Clip* film = Find_Video_Clip(clip);
    if (film == nullptr || state.Game_Speed < kClipNormalSpeed) return decision;
    decision.relay = state.Game_Mode != kModeClient;
    if (state.Videos_Played[clip] == 1) {
        decision.outcome = Video_Outcome::Event_Sound;
        return decision;
    }
    if (busy || (side != 0 && side != state.Player_Side)) {
        decision.outcome = Video_Outcome::Dropped;
        return decision;
    }
    if (!state.Play_Game_Videos) {
        decision.outcome = Video_Outcome::Event_Sound;
        return decision;
    }
    decision.outcome = Video_Outcome::Play;
    decision.title = "Video - " + Str(clip);
    Video_Display& display = decision.display;
    display.clip = clip;
    display.file = Video_Path(install_folder, film->file);
    display.run_ms = film->run_ms;
    display.timer_ms = film->run_ms + kTimerMarginMs;
    if (state.Player_Side == kBritish || state.Player_Side == kGerman) {
        const bool british = state.Player_Side == kBritish;
        display.left = kFrameLeft;
        display.top = british ? kBritishFrameTop : kGermanFrameTop;
        display.caption_back_color = british ? kBritishLook : kGermanLook;
    }
    display.caption = Video_Caption(state, film->caption, subject);
    const bool repeatable =
        std::find(kRepeatableClips.begin(), kRepeatableClips.end(), clip) != kRepeatableClips.end();
    decision.played_after = repeatable ? 0 : 1;
    return decision;
}

bool Video_Busy(Game& game) {
    if (!game.Video_Playing) return false;
    if (game.views().has_main_window()) return true;
    const EventLoop* loop = game.event_loop();
    if (loop == nullptr || loop->now_ms() >= game.Video_Ends_Ms) game.Video_Playing = false;
    return game.Video_Playing;
}

void Play_Video(Game& game, int clip, int side, int /*unused*/, int subject) {
    if (Find_Video_Clip(clip) == nullptr) {
        // A relayed request can carry any number; no film has this one.
        game.program_log().error("No video clip" + Str(clip));
        return;
    }
    const Video_Decision decision =
        Decide_Video(game, clip, side, subject, Video_Busy(game), game.install_folder().string());
    if (decision.relay) {
        Send_Message(game, kKindJournalled, Video_Clip_Message(clip, side, subject));
    }
    switch (decision.outcome) {
        case Video_Outcome::Nothing:
        case Video_Outcome::Dropped:
            return;
        case Video_Outcome::Event_Sound:
            Event_Sound(game, clip);
            return;
        case Video_Outcome::Play:
            break;
    }
    MainWindowView& window = game.views().main_window();
    window.set_video_title(decision.title);
    game.Video_Playing = true;
    if (!Wait_Milliseconds(game, kOpenDelayMs)) {
        // A new game or a load during the wait: it has stopped every clip, and this one must
        // not hold Video_Playing for a game that never started it.
        game.Video_Playing = false;
        return;
    }
    game.Video_File = decision.display.file;
    const EventLoop* loop = game.event_loop();
    game.Video_Ends_Ms = (loop != nullptr ? loop->now_ms() : 0) + decision.display.timer_ms;
    window.show_video(decision.display);
    game.Videos_Played[clip] = decision.played_after;
}

void Stop_Video(Game& game) {
    game.Video_Playing = false;
    game.Video_Ends_Ms = 0;
    game.views().main_window().stop_video();
}

}  // namespace core
