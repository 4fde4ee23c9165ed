#include "campaign_measure.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/data_files.h"
#include "core/game.h"
#include "core/night_timers.h"
#include "core/random.h"
#include "core/records.h"
#include "core/utilities.h"
#include "core/views.h"
#include "game/auto_games.h"
#include "game/new_game_setup.h"
#include "game/night_driver.h"
#include "game/night_start.h"
#include "map/logic/map_regions.h"
#include "panels/logic/briefings.h"
#include "platform/audio/null_device.h"

namespace campaign_report {

namespace {

// Aircraft_Type.Category of the bombers: four-engine and twin-engine.
constexpr int kCategoryHeavyBomber = 3;
constexpr int kCategoryTwinBomber = 4;
// The test level of normal play: no trace lines, turn log, opponent log or automatic series.
constexpr int16_t kNormalPlayLevel = 2;
// More timer events than one night and its weekly turn need (97 pulses of 8 ticks).
constexpr int kMaxWeekTimerEvents = 5000;
constexpr double kPercent = 100;

bool Is_Bomber_Squadron(const core::Game& game, int unit) {
    const int category = game.Aircraft_Types[game.Units[unit].AC_Type[1]].Category;
    return category == kCategoryHeavyBomber || category == kCategoryTwinBomber;
}

// The campaign's counters a night is measured against.
struct Counters {
    int sorties = 0;
    int losses = 0;
    int acres = 0;

    static Counters Of(const core::GameState& state) {
        return {state.British_Sorties, state.British_Losses, state.Area_Destroyed};
    }
};

// What the game tells the main window marks the two moments of a week the figures are taken at:
// the planning cover is hidden when the computer's planning turns are over, and the network
// status line is hidden as the weekly turn closes the night, while the game is still in its
// pulse and before the turn clears the night's tallies. (The night's start hides the status
// line too, in planning.)
class Night_Watch : public core::MainWindowView {
public:
    explicit Night_Watch(const core::Game& game) : m_game(game) {}

    // A new week is about to be played.
    void start_week() {
        m_night = Night_Figures{};
        m_night.week = m_game.Current_Week;
        m_before = Counters::Of(m_game);
        m_closed = false;
        m_losses_today_at_close = 0;
    }

    // The week has turned: the write-offs of the recovery and the acres of the night.
    Night_Figures end_week() const {
        if (!m_closed) {
            throw std::runtime_error("week " + std::to_string(m_night.week) +
                                     " turned without closing its night");
        }
        Night_Figures night = m_night;
        night.written_off = m_game.British_Losses_Today - m_losses_today_at_close;
        night.acres = m_game.Area_Destroyed - m_before.acres;
        return night;
    }

    void hide_planning_cover() override {
        for (int unit : core::kBritishUnits) {
            if (!core::Unit_Available(m_game, unit, core::kBritish)) continue;
            const core::Unit& u = m_game.Units[unit];
            if (Is_Bomber_Squadron(m_game, unit)) m_night.bombers_ready += u.AC_Ready[1];
            if (core::kBritishRaids.contains(u.Assigned_Mission)) ++m_night.squadrons_committed;
        }
    }

    void hide_network_status() override {
        if (m_game.Game_State != core::kStatePulse) return;
        const Counters now = Counters::Of(m_game);
        m_night.sorties = now.sorties - m_before.sorties;
        British_Losses& losses = m_night.losses;
        losses.flak = m_game.British_Destroyed[core::kCauseFlak];
        losses.night_fighters = m_game.British_Destroyed[core::kCauseNightFighter];
        losses.day_fighters = m_game.British_Destroyed[core::kCauseDayFighter];
        losses.landing = m_game.British_Destroyed[core::kCauseLanding];
        losses.other = (now.losses - m_before.losses) - losses.total();
        const int last = std::min<int>(m_game.Raid_Result_Count,
                                       static_cast<int>(m_game.Raid_Results.size()) - 1);
        for (int i = 1; i <= last; ++i) {
            const core::Raid_Result& raid = m_game.Raid_Results[static_cast<std::size_t>(i)];
            ++m_night.raids;
            if (raid.Mission_Type == core::kMissionMainForce) {
                m_night.main_force_raids.push_back(raid.Aircraft);
            }
        }
        m_losses_today_at_close = m_game.British_Losses_Today;
        m_closed = true;
    }

private:
    const core::Game& m_game;
    Night_Figures m_night;
    Counters m_before;
    bool m_closed = false;
    int m_losses_today_at_close = 0;
};

// Installs a view for the life of this object.
class Installed_View {
public:
    Installed_View(core::Game& game, core::MainWindowView& view) : m_game(game), m_view(view) {
        m_game.views().install(m_view);
    }
    ~Installed_View() { m_game.views().remove(m_view); }
    Installed_View(const Installed_View&) = delete;
    Installed_View& operator=(const Installed_View&) = delete;

private:
    core::Game& m_game;
    core::MainWindowView& m_view;
};

// What the program's start-up and the automatic series give a game: the aircraft and events
// files, a fresh campaign of the starting scenario with the computer on both sides and its first
// night armed, and the map regions; then normal play, its dice from `seed` on. With `start`
// With_Settings the scenario settings are applied as a player's new campaign applies them when
// its settings window closes.
void Start_Campaign(core::Game& game, uint64_t seed, Start start) {
    const std::string folder = game.install_folder().string();
    if (!core::Data_File_IO(game, core::kLoadAircraftFile) ||
        !core::Data_File_IO(game, core::kLoadEventsFile)) {
        throw std::runtime_error("cannot read the aircraft and events files of " + folder);
    }
    game::tmrNewGame_Timer(game);
    bool any_unit = false;
    for (int unit : core::kUnits) any_unit = any_unit || game.Units[unit].In_Use != 0;
    if (!any_unit) throw std::runtime_error("cannot read the starting scenario of " + folder);
    map::Build_Map_Regions(game);
    game.Player_Side = core::kBritish;
    game.Test_Level = kNormalPlayLevel;
    game.Game_Running = true;
    core::Randomize(game, seed);
    if (start == Start::With_Settings) game::Set_Game_Level(game);
}

}  // namespace

British_Losses& British_Losses::operator+=(const British_Losses& more) {
    flak += more.flak;
    night_fighters += more.night_fighters;
    day_fighters += more.day_fighters;
    landing += more.landing;
    other += more.other;
    return *this;
}

German_Losses& German_Losses::operator+=(const German_Losses& more) {
    british_night_fighters += more.british_night_fighters;
    bomber_fire += more.bomber_fire;
    landing += more.landing;
    other += more.other;
    return *this;
}

double Night_Figures::loss_rate() const {
    return sorties > 0 ? losses.total() * kPercent / sorties : 0.0;
}

Campaign_Figures Play_Measured_Campaign(const std::filesystem::path& install_folder, uint64_t seed,
                                        Start start, const Progress& progress) {
    platform::audio::NullDevice device;
    core::GameConfig config;
    config.install_folder = install_folder;
    config.seed = seed;
    config.audio_device = &device;
    core::Game game{config};
    Night_Watch watch(game);
    const Installed_View installed(game, watch);
    Start_Campaign(game, seed, start);

    Campaign_Figures figures;
    figures.seed = seed;
    while (game.Current_Week <= core::kCampaignWeeks.last) {
        const int week = game.Current_Week;
        if (progress) progress(week);
        watch.start_week();
        if (!core::Timer_On(game.state(), core::NightTimer::Test)) {
            game::Start_Execution(game);
        }
        for (int events = 0; game.Current_Week == week && events < kMaxWeekTimerEvents; ++events) {
            if (game::Run_Timers(game, 1) == 0) break;
        }
        if (game.Current_Week == week) {
            throw std::runtime_error("week " + std::to_string(week) + " did not end");
        }
        figures.nights.push_back(watch.end_week());
    }

    figures.acres_destroyed = game.Area_Destroyed;
    German_Losses& german = figures.german;
    german.british_night_fighters = game.German_Destroyed[core::kCauseNightFighter];
    german.bomber_fire = game.German_Destroyed[core::kCauseBomberFire];
    german.landing = game.German_Destroyed[core::kCauseLanding];
    german.other = game.German_Losses - german.total();
    figures.victory_points = game.Victory_Points;
    figures.victory_level = game.Victory_Level;
    return figures;
}

std::string Victory_Caption(int level) {
    core::GameState state;
    state.Victory_Level = static_cast<int16_t>(level);
    return panels::Campaign_Status_Of(state).Victory_Caption.value_or("");
}

}  // namespace campaign_report
