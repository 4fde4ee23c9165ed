#include "map/orders/map_orders.h"

#include <utility>

#include "campaign/command_points.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/info_window.h"
#include "core/map_marks.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "core/views.h"
#include "map/logic/map_display.h"
#include "map/logic/map_regions.h"
#include "map/logic/mission_icons.h"
#include "map/logic/raid_display.h"
#include "map/logic/target_data.h"
#include "map/orders/raid_planner.h"
#include "panels/logic/fighter_orders.h"
#include "panels/logic/info_window.h"
#include "panels/logic/plane_data.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "simulation/map_position.h"

namespace map {

namespace {

// Sounds: a press with nothing to act on, a location of the wrong kind, a unit placed.
constexpr int kNothingSound = 100, kWrongKindSound = 101, kPlacedSound = core::kClickSound;
// The bombing overlay takes a raid closer than this to the press, in map units.
constexpr int kOverlayReach = 20;
// A new location's name, and how its marks stand round its point on each map.
constexpr const char* kNewLocationName = "Unknown";
constexpr const char* kNewAirfieldIcon = "\\icons\\airfield.ico";
constexpr float kIconOffset = 9;
constexpr float kLabelRight = 12, kLabelUp = 6, kHalfLabelRight = 20;
// Unit.Status values that take no airfield selection, and German_Setup's player-directed set-up.
constexpr int kLastSelectableStatus = 6;
constexpr int kPlayerDirectedSetup = 2;

void end_mode(core::Game& game) {
    Load_Cursor(game, core::kNormalCursor);
    game.Pending_Action = kModeNone;
}

bool point_order(int mode) {
    return mode == kModePatrol || mode == kModeWildeSau;
}

void fighter_order(core::Game& game, float x, float y) {
    panels::Order_Fighter_Mission(game, game.Current_Unit, 0, x, y, game.Pending_Action);
}

// A left press on the background, an icon or a label first drops a picked-up waypoint there.
void drop_waypoint(core::Game& game, float x, float y) {
    if (game.Moving_Waypoint <= 0) return;
    Set_Route_Point(game, game.Current_Mission, game.Moving_Waypoint, x, y);
    game.Moving_Waypoint = 0;
}

// The marks of a location placed by the developer: icons centred 9 pixels round the point on
// the full map, the labels to their right, the half map at half the full map's places.
core::Location_Marks placed_marks(const core::Target& target, std::string icon) {
    core::Location_Marks marks;
    marks.shown = true;
    marks.large_icon = icon;
    marks.small_icon = std::move(icon);
    marks.caption = target.Name.trimmed();
    marks.large_icon_left = target.X - kIconOffset;
    marks.large_icon_top = target.Y - kIconOffset;
    marks.small_icon_left = Half_Size(target.X - kIconOffset);
    marks.small_icon_top = Half_Size(target.Y - kIconOffset);
    marks.large_label_left = target.X + kLabelRight;
    marks.large_label_top = target.Y - kLabelUp;
    marks.small_label_left = Half_Size(target.X + kHalfLabelRight);
    marks.small_label_top = Half_Size(target.Y - kLabelUp);
    return marks;
}

void unbase_unit(core::Game& game) {
    core::Play_SFX(game, kNothingSound);
    const int unit = game.Current_Unit;
    if (core::kUnits.contains(unit)) {
        for (int location : core::kLocations) {
            if (game.Targets[location].Based_Unit == unit) game.Targets[location].Based_Unit = 0;
        }
        game.Units[unit].Airfield = 0;
        // The other computer unbases it too.
        core::Send_Message(game, core::kKindMessage, core::Airfield_Leave_Message(unit));
    }
    Load_Cursor(game, core::kDefaultCursor);
    game.Pending_Action = kModeNone;
}

void magic_move(core::Game& game, float x, float y) {
    const int slot = game.Current_Mission;
    if (!core::kMissionSlots.contains(slot)) return;
    game.Missions[slot].X = x;
    game.Missions[slot].Y = y;
    simulation::Update_Raid_Position(game, slot);
    game.Pending_Action = kModeNone;
}

bool order_fits_mission_type(int mission_type, int kind) {
    switch (mission_type) {
        case core::kMissionMainForce:
        case core::kMissionSpoof:
            return kind == core::kKindCity;
        case core::kMissionIntruder:
        case core::kMissionNightfighter:
            return kind == core::kKindAirfield;
        default:
            return false;
    }
}

void choose_raid_target(core::Game& game, int location, Map_Press_Follow_Up& follow_up) {
    const int slot = game.Current_Mission;
    if (slot == 0) {
        core::Play_SFX(game, kNothingSound);
        return;
    }
    game.Target_Index = core::narrow<int16_t>(location);
    const int type = core::kMissionSlots.contains(slot) ? game.Missions[slot].Mission_Type : 0;
    if (!order_fits_mission_type(type, game.Targets[location].Kind)) {
        core::Play_SFX(game, kWrongKindSound);
        return;
    }
    // Message 41, the route, the map on the target and the take-off at sunset.
    Choose_Target(game, slot, location);
    game.Pending_Action = kModePickTarget;
    follow_up.raid_target_chosen = true;
    follow_up.target_text = game.Targets[location].Name.trimmed();
}

void choose_order_airfield(core::Game& game, int location, Map_Press_Follow_Up& follow_up) {
    core::Target& airfield = game.Targets[location];
    const int unit = game.Current_Unit;
    if (airfield.Kind != core::kKindAirfield || airfield.Based_Unit != 0) return;
    if (!core::kUnits.contains(unit)) return;
    core::Play_SFX(game, kPlacedSound);
    core::Unit& u = game.Units[unit];
    if (core::kLocations.contains(u.Airfield)) game.Targets[u.Airfield].Based_Unit = 0;
    airfield.Based_Unit = core::narrow<int16_t>(unit);
    u.Airfield = core::narrow<int16_t>(location);
    game.Pending_Action = kModeNone;
    if (game.Current_Week > 1 || game.German_Setup != kPlayerDirectedSetup) {
        campaign::Adjust_CommandPoints(game, core::kGerman, 1);
    }
    follow_up.hide_airfield_choices = true;
    Load_Cursor(game, core::kNormalCursor);
    Refresh_Airfield_Icons(game);
    if (game.Info_List_Kind == core::kInfoUnits) panels::Unit_Info(game);
    core::Send_Message(game, core::kKindMessage, core::Airfield_Assign_Message(unit, location));
}

bool order_unit_in_service(const core::GameState& state, int unit) {
    const core::Unit& u = state.Units[unit];
    return u.Arrival_Turn <= state.Current_Week && state.Current_Week <= u.Departure_Turn;
}

// The German player's press on an airfield selects the Gruppe based there, and its line of the
// unit list while that list is shown.
void select_based_gruppe(core::Game& game, int location, Map_Press_Follow_Up& follow_up) {
    if (game.Player_Side != core::kGerman) return;
    const core::Target& airfield = game.Targets[location];
    const int unit = airfield.Based_Unit;
    if (airfield.Kind != core::kKindAirfield || !core::kUnits.contains(unit)) return;
    if (!order_unit_in_service(game, unit)) return;
    const bool night = game.Game_State > core::kStatePlanning;
    if (game.Info_List_Kind != core::kInfoUnits && !night) return;

    const int status = game.Units[unit].Status;
    const bool keeps_selection = status == core::kStatusRecovery || status > kLastSelectableStatus;
    if (!keeps_selection) {
        if ((status == core::kStatusTraining || status == core::kStatusRest) && night) return;
        game.Last_Selected_Unit = game.Current_Unit;
        game.Current_Unit = core::narrow<int16_t>(unit);
        Raid_Icon(game, game.Last_Selected_Unit);
        panels::Get_Unit(game, game.Current_Unit, 1);
        panels::imgAirplane_MouseDown(game, 1, kLeftButton);
    }
    if (game.Info_List_Kind != core::kInfoUnits) return;
    for (int row = 1; row <= game.Unit_List_Count; ++row) {
        if (game.Info_Unit_Ids[row] != game.Current_Unit) continue;
        game.Info_List_Row = core::narrow<int16_t>(row);
        follow_up.info_row = row;
        return;
    }
}

// The British raid of slots 31..45 in the air nearest in slot order to the overlay's press.
int raid_under_overlay(const core::GameState& state, float x, float y) {
    for (int slot : core::kBritishRaids) {
        const core::Mission& m = state.Missions[slot];
        const bool airborne =
            m.Activity >= core::kActivityTakingOff && m.Activity <= core::kActivityLandingLast;
        if (m.Side != core::kBritish || !airborne) continue;
        if (core::Round_Half_Even(core::Get_Distance(m.X, m.Y, x, y)) < kOverlayReach) return slot;
    }
    return 0;
}

void select_raid(core::Game& game, int slot) {
    game.Previous_Mission = game.Current_Mission;
    game.Current_Mission = core::narrow<int16_t>(slot);
    Raid_Icon(game, game.Previous_Mission);
    map::Get_Raid(game, game.Current_Mission);
}

void intercept_click(core::Game& game, int slot) {
    if (game.Player_Side != core::kGerman) return;
    if (game.Missions[slot].Side == core::kGerman) {
        end_mode(game);
        return;
    }
    const int unit = game.Current_Unit;
    // Only a Gruppe has a sortie slot of its own to send.
    if (core::kGermanSorties.contains(unit)) {
        panels::Order_Gruppe_Intercept(game, unit, slot);
        core::Play_SFX(game, core::Has_SingleEngine(game, unit) ? core::kSingleEngineSound
                                                                : core::kTwinEngineSound);
    }
    select_raid(game, slot);
}

}  // namespace

Map_Press_Follow_Up Map_MouseDown(core::Game& game, Map_Picture picture, int Button, float x,
                                  float y) {
    Map_Press_Follow_Up follow_up;
    if (picture == Map_Picture::Full) Build_Map_Regions(game);
    if (Button == kRightButton) {
        if (game.Game_State != core::kStateRaidPlanner) end_mode(game);
        return follow_up;
    }
    if (Button != kLeftButton) return follow_up;
    drop_waypoint(game, x, y);
    switch (game.Pending_Action) {
        case kModePatrol:
            fighter_order(game, x, y);
            end_mode(game);
            break;
        case kModeMagicMove:
            magic_move(game, x, y);
            break;
        case kModeNewLocation:
            follow_up.open_target_editor = Place_New_Location(game, x, y);
            break;
        case kModeMoveLocation:
            Move_Location(game, x, y);
            break;
        case kModePickAirfield:
            unbase_unit(game);
            break;
        default:
            break;
    }
    return follow_up;
}

Map_Press_Follow_Up Target_MouseDown(core::Game& game, int location, int Button, float x, float y) {
    Map_Press_Follow_Up follow_up;
    if (!core::kLocations.contains(location)) return follow_up;
    game.Selected_Target = core::narrow<int16_t>(location);
    if (Button == kRightButton) {
        end_mode(game);
        return follow_up;
    }
    if (Button != kLeftButton) return follow_up;
    drop_waypoint(game, x, y);
    switch (game.Pending_Action) {
        case kModePatrol:
            fighter_order(game, x, y);
            Load_Cursor(game, core::kNormalCursor);
            break;
        case kModeWildeSau:
            if (game.Targets[location].Kind != core::kKindCity) {
                core::Play_SFX(game, kWrongKindSound);
                return follow_up;
            }
            fighter_order(game, x, y);
            Load_Cursor(game, core::kNormalCursor);
            break;
        case kModePickTarget:
            choose_raid_target(game, location, follow_up);
            break;
        case kModeNewLocation:
            game.Target_Index = core::narrow<int16_t>(location);
            follow_up.open_target_editor = location;
            break;
        case kModeMoveLocation:
            game.Target_Index = core::narrow<int16_t>(location);
            break;
        case kModePickAirfield:
            choose_order_airfield(game, location, follow_up);
            break;
        default:
            break;
    }
    if (game.Pending_Action < kModePickTarget) end_mode(game);
    select_based_gruppe(game, location, follow_up);
    return follow_up;
}

Map_Press_Follow_Up Label_MouseDown(core::Game& game, int location, int Button, float x, float y) {
    // A name stands for its location as the icon does, but for a picked-up waypoint and the
    // orders given at a point, which take the point under the pointer whatever the location.
    if (game.Moving_Waypoint > 0 || point_order(game.Pending_Action)) {
        drop_waypoint(game, x, y);
        if (point_order(game.Pending_Action)) fighter_order(game, x, y);
        end_mode(game);
        return {};
    }
    return Target_MouseDown(game, location, Button, x, y);
}

void Overlay_MouseDown(core::Game& game, bool bombing, float x, float y) {
    if (point_order(game.Pending_Action)) fighter_order(game, x, y);
    if (bombing && game.Pending_Action == kModeIntercept) {
        if (const int raid = raid_under_overlay(game, x, y); raid > 0) Mission_Click(game, raid);
    }
    end_mode(game);
}

void Mission_MouseDown(core::Game& game, int Button, float x, float y) {
    if (Button != kLeftButton || game.Player_Side == core::kBritish) return;
    if (game.Pending_Action != kModePatrol) return;
    fighter_order(game, x, y);
    end_mode(game);
}

void Mission_Click(core::Game& game, int slot) {
    if (!core::kMissionSlots.contains(slot)) return;
    if (game.Pending_Action == kModeIntercept) {
        intercept_click(game, slot);
        return;
    }
    if (game.Missions[slot].Side == core::kGerman) {
        if (game.Player_Side != core::kGerman) return;
        game.Last_Selected_Unit = game.Current_Unit;
        game.Current_Unit = game.Missions[slot].Gruppe;
        Raid_Icon(game, game.Last_Selected_Unit);
        panels::Get_Unit(game, game.Current_Unit, 1);
        return;
    }
    select_raid(game, slot);
}

int Place_New_Location(core::Game& game, float x, float y) {
    for (int location : core::kLocations) {
        core::Target& target = game.Targets[location];
        if (target.Kind != 0) continue;
        game.Target_Index = core::narrow<int16_t>(location);
        target.Kind = core::kKindAirfield;
        target.X = x;
        target.Y = y;
        target.Name = kNewLocationName;
        core::MainWindowView& view = game.views().main_window();
        view.show_location_marks(location, placed_marks(target, kNewAirfieldIcon));
        // The icons' tool tip is the whole 20-character name, the labels' caption the trimmed one.
        view.name_location_marks(location, target.Name.trimmed(), target.Name.str());
        return location;
    }
    return 0;
}

void Move_Location(core::Game& game, float x, float y) {
    const int location = game.Target_Index;
    if (!core::kLocations.contains(location)) return;
    core::Target& target = game.Targets[location];
    target.X = x;
    target.Y = y;
    game.views().main_window().show_location_marks(location, placed_marks(target, {}));
    Show_City_Data(game, location);
    if (target.Kind == core::kKindRadarSite) Draw_Radar_Arcs(game);
}

void Begin_Radio_Typing(core::Game& game) {
    if (game.Pending_Action == kModeRadioTyping) return;
    game.Saved_Pending_Action = game.Pending_Action;
    game.Pending_Action = kModeRadioTyping;
}

void Radio_Message_Sent(core::Game& game) {
    if (game.Pending_Action != kModeRadioTyping) return;
    game.Pending_Action = game.Saved_Pending_Action;
}

}  // namespace map
