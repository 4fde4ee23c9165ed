#include <cmath>
#include <string>

#include "core/event_loop.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/names.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/utilities.h"
#include "map/logic/flight_map.h"
#include "map/logic/map_scroll.h"
#include "map/logic/mission_icons.h"
#include "map/logic/night_map.h"
#include "map/logic/target_data.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "simulation/map_position.h"
#include "simulation/movement.h"

namespace panels {
namespace {

constexpr int kUnitRefusalSound = 101;
constexpr int kUnitNightFighterSortie = 15, kWildeSauSortie = 16;
constexpr int kLastUnitShownToGermans = 112;
// The last day state: the planning phase and the raid planner.
constexpr int kUnitLastDayState = 15;
constexpr int kFirstSingleEngineGruppe = 24;

// The Gruppe order buttons' faces: open (8, 9, 10, 12), the greyed return for a Gruppe on the
// ground, and greyed while it comes home.
constexpr std::array<int, 4> kOrderFaces{474, 476, 478, 480};
constexpr int kReturnGreyedFace = 548;
constexpr std::array<int, 4> kOrderGreyedFaces{546, 545, 548, 547};

// German insignia: the small emblem and the large badge of the twin-engine Gruppen and of the
// single-engine ones; the British crest in place of a missing squadron insignia.
constexpr int kTwinEmblem = 114, kTwinBadge = 116, kSingleEmblem = 115, kSingleBadge = 117;
constexpr int kBritishCrest = 187;

bool info_at_night(const core::GameState& state) {
    return state.Game_State == core::kStatePulse || state.Game_State == core::kStateNightRunning;
}

std::string error_line(const char* text) {
    return std::string("@@@@@@@@@ ") + text + " @@@@@@@@@";
}

// The sortie of a Gruppe; British squadrons and the empty numbers have none.
const core::Mission* sortie_of(const core::GameState& state, int unit) {
    return core::kGermanSorties.contains(unit) ? &state.Missions[unit] : nullptr;
}

int aircraft_picture(const core::GameState& state, int type) {
    if (type < 0 || type > core::kAircraftTypeCodes.last) return 0;
    return static_cast<int>(core::Val(state.Aircraft_Types[type].Image.view()));
}

std::string aircraft_type_name(const core::GameState& state, int type) {
    if (type < 0 || type > core::kAircraftTypeCodes.last) return {};
    return state.Aircraft_Types[type].Name.trimmed();
}

// The kind of sortie a Gruppe flies: its sortie's own once ordered, else the one its aircraft
// would fly (single-engine aircraft fly Wilde Sau).
int sortie_kind(const core::GameState& state, int unit, const core::Mission& m) {
    if (m.Activity > 0) return m.Mission_Type;
    return core::Has_SingleEngine(state, unit) ? kWildeSauSortie : kUnitNightFighterSortie;
}

core::Order_Buttons_Display order_buttons(const core::GameState& state, const core::Mission& m,
                                          int kind) {
    core::Order_Buttons_Display b;
    if (m.Activity >= 0 && m.Activity <= 16) {
        b.faces = kOrderFaces;
        b.enabled = {true, true, true, true};
        if (m.Activity == 0) {
            b.faces[2] = kReturnGreyedFace;
            b.enabled[2] = false;
        }
    } else if (m.Activity >= 17 && m.Activity <= 50) {
        b.faces = kOrderGreyedFaces;
    }
    if (kind == kUnitNightFighterSortie) {
        b.intercept_visible = info_at_night(state);
        b.city_order_visible = false;
    } else if (kind == kWildeSauSortie) {
        b.intercept_visible = false;
        b.city_order_visible = false;
    }
    return b;
}

}  // namespace

int Unit_Tab(int activity) {
    if (activity == 0) return 0;
    if ((activity >= 1 && activity <= 6) || (activity >= 10 && activity <= 12)) return 1;
    return 2;
}

bool Has_Tab_Status(int status) {
    return status == core::kStatusAlert || status == core::kStatusCommitted ||
           status == core::kStatusReturning || status == core::kStatusReadying;
}

std::string Loss_Rate_Text(float total_losses, int total_sorties) {
    float rate = 0;
    if (total_sorties > 0) {
        const double per_mille =
            std::floor(static_cast<double>(total_losses) / total_sorties * 1000.0);
        rate = static_cast<float>(per_mille / 10.0);
    }
    return rate > 0 ? core::Format(static_cast<double>(rate), "0.0") + "%" : "0%";
}

core::Unit_Panel_Display Unit_Panel_Of(const core::GameState& state, int unit) {
    core::Unit_Panel_Display d;
    if (!core::kUnits.contains(unit) || unit == 0) return d;
    const core::Unit& u = state.Units[unit];
    d.lblUName = u.Name.trimmed();
    d.lblStatus = "Status: " + core::Status_Name(u.Status);
    d.lblNkills = "Total Kills: " + core::Str(u.Total_Kills);
    d.lblNLosses = "Total Losses : " + core::Str(u.Total_Losses) + "   (" +
                   Loss_Rate_Text(u.Total_Losses, u.Total_Sorties) + ")";
    d.lblNSorties = "Total Sorties: " + core::Str(u.Total_Sorties);

    const core::Mission* sortie = sortie_of(state, unit);
    if (state.Player_Side == core::kGerman) {
        if (sortie) d.lblActivity = "Activity: " + core::Activity_Name(sortie->Activity);
        d.lblAirfield = core::kLocations.contains(u.Airfield)
                            ? "Airfield: " + state.Targets[u.Airfield].Name.trimmed()
                            : std::string("Airfield: None");
        d.lblFuel = "Fuel: Full";
        if (sortie) {
            d.lblMission = core::kMissionSlots.contains(sortie->Target_Mission)
                               ? "Raid: " + state.Missions[sortie->Target_Mission].Name
                               : std::string("Raid: None");
            const int a = sortie->Activity;
            if ((a >= 1 && a <= 6) || a == 17) {
                d.destination = core::Destination_Marker::Place;
                d.dest_x = sortie->Dest_X;
                d.dest_y = sortie->Dest_Y;
            } else {
                d.destination = core::Destination_Marker::Park;
            }
        }
    } else if (state.Player_Side == core::kBritish) {
        d.lblMission = "Mission: None";
        d.lblActivity = "Activity: None";
        d.lblFuel = "Fuel: Full";
        d.lblAirfield = "Airfield: England";
    }

    for (int g : core::kGroups) {
        core::Aircraft_Group_Display& group = d.groups[g - 1];
        const int type = u.AC_Type[g];
        if (type < 1) continue;
        group.visible = true;
        group.picture = aircraft_picture(state, type);
        group.caption = core::Str(u.AC_Ready[g]) + " x " + aircraft_type_name(state, type);
        if (state.Game_State < core::kStatePulse) {
            group.caption += " out of" + core::Str(u.AC_Ready[g] + u.AC_In_Repair[g]);
        }
    }

    if (state.Player_Side == core::kGerman) {
        if (core::kGermanUnits.contains(unit)) {
            const bool single = unit >= kFirstSingleEngineGruppe;
            d.small_insignia = single ? kSingleEmblem : kTwinEmblem;
            d.insignia = single ? kSingleBadge : kTwinBadge;
        }
        d.insignia_placed = true;
    } else if (state.Player_Side == core::kBritish) {
        d.insignia_placed = true;
        d.insignia = u.Insignia > 0 ? u.Insignia : kBritishCrest;
        d.insignia_fallback = kBritishCrest;
    }

    if (sortie && Has_Tab_Status(u.Status)) {
        d.order_buttons = order_buttons(state, *sortie, sortie_kind(state, unit, *sortie));
    }
    return d;
}

namespace {

// The panel looks at the Gruppe's fuel too. The computer running the night may turn the sortie
// home here, between pulses, and tells the other computer as its pulses tell their own changes;
// the network client leaves the fuel to the host's pulses.
void check_fuel_between_pulses(core::Game& game, int unit) {
    if (game.Game_Mode == core::kModeClient) return;
    const std::string course = core::Mission_Course_Message(unit, game.Missions[unit]);
    const int16_t status = game.Units[unit].Status;
    simulation::Check_Fuel(game, unit);
    if (game.Game_Mode != core::kModeHost) return;
    if (course == core::Mission_Course_Message(unit, game.Missions[unit]) &&
        status == game.Units[unit].Status) {
        return;
    }
    simulation::Send_Position(game, unit);
    core::Send_Message(game, core::kKindMessage,
                       core::Mission_Course_Message(unit, game.Missions[unit]));
    core::Send_Message(game, core::kKindMessage, core::Unit_Record_Message(unit, game.Units[unit]));
}

}  // namespace

void Get_Unit(core::Game& game, int unit, int /*mode*/) {
    if (unit < 1 || unit > core::kUnits.last) {
        core::Play_SFX(game, kUnitRefusalSound);
        if (game.Test_Level < 1) game.program_log().write_line(error_line("ERROR #1"));
        return;
    }
    core::Unit& u = game.Units[unit];
    if (u.Side != game.Player_Side) {
        core::Play_SFX(game, kUnitRefusalSound);
        if (game.Test_Level < 1) {
            game.program_log().write_line(error_line("ERROR #1b"));
            game.program_log().write_line("...Are any gruppen on alert?!");
        }
        return;
    }
    const bool gruppe = core::kGermanSorties.contains(unit);
    // A sortie flies the kind its aircraft make it; a free slot stays empty, as on the other
    // computer, and the panel takes the kind from the aircraft.
    if (u.Side == core::kGerman && gruppe && game.Missions[unit].Activity > 0) {
        game.Missions[unit].Mission_Type = static_cast<int16_t>(
            core::Has_SingleEngine(game, unit) ? kWildeSauSortie : kUnitNightFighterSortie);
    }
    if (game.Player_Side == core::kGerman && unit > kLastUnitShownToGermans) {
        if (game.Test_Level < 1) game.program_log().write_line("Error in GET UNIT!");
        if (core::EventLoop* loop = game.event_loop()) loop->beep(800, 200);
        return;
    }

    game.views().main_window().show_unit_panel(Unit_Panel_Of(game, unit));

    if (game.Player_Side == core::kGerman) {
        if (gruppe) {
            check_fuel_between_pulses(game, unit);
            map::Draw_RangeRing(game, unit);
            const core::Mission& sortie = game.Missions[unit];
            const bool day = game.Game_State <= kUnitLastDayState;
            const bool ready = u.Status == core::kStatusAlert || u.Status == core::kStatusCommitted;
            if (ready && sortie.Activity == 0) {
                if (day) {
                    map::Mark_Target(game, u.Airfield);
                } else {
                    game.views().main_window().park_selection_markers();
                }
            } else if (day) {
                game.views().main_window().park_selection_markers();
            }
        }
        map::Count_Fighter_Units(game);
        if (gruppe && u.Arrival_Turn <= game.Current_Week &&
            game.Current_Week <= u.Departure_Turn && Has_Tab_Status(u.Status)) {
            game.Alert_Tab = static_cast<int16_t>(Unit_Tab(game.Missions[unit].Activity));
            lblAlert_Click(game, game.Alert_Tab);
        }
        if (gruppe && game.Map_Zoomed == 1) {
            map::Center_Object(game, game.Missions[unit].X - 17, game.Missions[unit].Y - 17);
        }
    }

    if (gruppe && info_at_night(game) && game.Missions[unit].Order > 0) map::Raid_Icon(game, unit);
    if (u.Side == core::kGerman) {
        map::Show_Airfield_Data(game, u.Airfield);
    } else {
        game.views().main_window().park_selection_markers();
    }
}

void Refresh_Unit_Panel(core::Game& game) {
    const int unit = game.Current_Unit;
    if (unit < 1 || unit > core::kUnits.last) return;
    if (game.Units[unit].Side != game.Player_Side) return;
    game.views().main_window().show_unit_panel(Unit_Panel_Of(game, unit));
    if (game.Player_Side == core::kGerman) map::Count_Fighter_Units(game);
}

void lblAlert_Click(core::Game& game, int Index) {
    game.Alert_Tab = static_cast<int16_t>(Index);
    if (Index >= 0 && Index <= 2) game.views().main_window().show_alert_tab(Index);
}

std::string Get_UnitString(const core::GameState& state, int unit) {
    if (!core::kUnits.contains(unit)) return {};
    const core::Unit& u = state.Units[unit];
    constexpr char kTab = '\t';
    int ready = 0, repair = 0;
    bool one_type = true;
    for (int g : core::kGroups) {
        ready += u.AC_Ready[g];
        repair += u.AC_In_Repair[g];
        if (u.AC_Type[g] != u.AC_Type[core::kGroups.first]) one_type = false;
    }
    std::string line = std::string(u.Name.view().substr(0, 18));
    line += kTab + core::Str(u.Readiness) + "%";
    line += kTab + (" " + core::Trim(core::Str(ready)) + " /" + core::Str(repair));
    const bool british = state.Player_Side == core::kBritish;
    line += kTab;
    line += british || (state.Player_Side == core::kGerman && one_type)
                ? core::Aircraft_Name(u.AC_Type[core::kGroups.first])
                : std::string("Mixed Types");
    line += kTab + core::Rating_Name(u.Morale);
    line += std::string(2, kTab) + core::Str(u.Experience);
    line += kTab + core::Str(u.Aces);
    line += kTab;
    if (state.Player_Side == core::kGerman && core::kLocations.contains(u.Airfield)) {
        line += std::string(state.Targets[u.Airfield].Name.view().substr(0, 18)) + kTab;
    } else if (state.Player_Side == core::kGerman) {
        line += std::string("None") + kTab + kTab;
    } else {
        line += std::string("England") + kTab + kTab;
    }
    line += core::Status_Name(u.Status);
    return line;
}

}  // namespace panels
