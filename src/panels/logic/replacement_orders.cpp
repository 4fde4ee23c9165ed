#include "panels/logic/replacement_orders.h"

#include <array>

#include "campaign/command_points.h"
#include "core/file_dialog.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/views.h"
#include "map/logic/map_display.h"
#include "panels/logic/info_message.h"
#include "panels/logic/info_window.h"
#include "panels/logic/plane_data.h"
#include "panels/logic/replacement_aircraft.h"

namespace panels {

namespace {

constexpr std::array<const char*, 6> kBritishTypeNames{
    "Wellington X", "Stirling III", "Halifax II", "Lancaster III", "Mosquito", "Fortress III"};
constexpr std::array<int, 6> kBritishTypeCodes{1, 2, 3, 4, 5, 9};
// The night-fighter Mosquito squadrons, which take the night-fighter Mosquito of the week.
constexpr int kFirstMosquitoNightFighter = 106, kLastMosquitoNightFighter = 111;
constexpr int kMosquitoPosition = 4;
constexpr int kMosquitoFighterEarly = 6, kMosquitoFighterLate = 7, kMosquitoFighterWeek = 30;
// A British night-fighter squadron re-equipped gets the Mosquito fighter of its time.
constexpr int kNightFighterEarly = 6, kNightFighterLate = 7, kNightFighterWeek = 20;

// The German models' positions in Current_Models.
constexpr std::array<int, 4> kTwinModels{1, 2, 3, 4};
constexpr std::array<int, 2> kSingleModels{5, 6};

// The German type codes by list position: up to each week the code beside it, after the last
// week the final code.
struct Model_Step {
    int up_to_week;
    int code;
};
struct Model_Line {
    std::array<Model_Step, 3> steps;
    int count;
    int later;
};
constexpr std::array<Model_Line, 4> kTwinCodes{{
    {{{{3, 12}}}, 1, 14},
    {{{{5, 26}, {9, 29}, {14, 30}}}, 3, 31},
    {{{{22, 34}, {35, 36}}}, 2, 37},
    {{{{9, 38}, {27, 39}}}, 2, 42},
}};
constexpr std::array<Model_Line, 2> kSingleCodes{{
    {{{{23, 47}}}, 1, 48},
    {{{{23, 49}}}, 1, 50},
}};

constexpr int kBritishFullAbove = 23, kGermanFullAbove = 11;
// A type change to the group's own type adds an aircraft only to a group of this many or fewer.
constexpr int kSameTypeFullAbove = 11;
constexpr int kRetrainedAbove = 64, kBritishRetrained = 65, kGermanRetrainingLoss = 10;
constexpr int kTrainedLevel = 70, kMoraleLevel = 70;

int model_code(const Model_Line& line, int week) {
    for (int i = 0; i < line.count; ++i) {
        if (week <= line.steps[size_t(i)].up_to_week) return line.steps[size_t(i)].code;
    }
    return line.later;
}

core::MainWindowView& replacement_main_window(core::Game& game) {
    return game.views().main_window();
}

void show_pool(core::Game& game) {
    replacement_main_window(game).show_replacement_labels(
        {core::Trim(game.Pool_Label), core::Str(game.Pool_Count)});
}

void notice(core::Game& game, const char* title, const std::string& text) {
    game.Answer_Text = text;
    game.Answer_Title = title;
    game.Answer_Buttons = core::kButtonsOK;
    game.Answer_Style = 0;
    core::Show_Question_Box(game);
}

int replacement_player_points(const core::Game& game) {
    return game.Player_Side == core::kBritish ? game.British_Command_Points
                                              : game.German_Command_Points;
}

}  // namespace

int Replacement_Group(const core::GameState& state) {
    return core::kGroups.contains(state.Current_Staffel) ? state.Current_Staffel : 1;
}

std::vector<std::string> Replacement_Type_Names(const core::GameState& state, int unit) {
    std::vector<std::string> names;
    if (!core::kUnits.contains(unit)) return names;
    if (state.Units[unit].Side == core::kBritish) {
        for (const char* name : kBritishTypeNames) names.emplace_back(name);
        return names;
    }
    const auto add_models = [&](const auto& positions) {
        for (int position : positions) {
            const int type = state.Current_Models[position];
            names.push_back(core::kAircraftTypeCodes.contains(type)
                                ? core::Trim(state.Aircraft_Types[type].Name.view())
                                : std::string());
        }
    };
    if (core::Has_SingleEngine(state, unit)) {
        add_models(kSingleModels);
    } else {
        add_models(kTwinModels);
    }
    return names;
}

std::optional<int> Replacement_Type_Code(const core::GameState& state, int unit, int position) {
    if (!core::kUnits.contains(unit) || position < 0) return std::nullopt;
    const int week = state.Current_Week;
    if (state.Units[unit].Side == core::kBritish) {
        if (position >= int(kBritishTypeCodes.size())) return std::nullopt;
        if (position == kMosquitoPosition && unit >= kFirstMosquitoNightFighter &&
            unit <= kLastMosquitoNightFighter) {
            return week <= kMosquitoFighterWeek ? kMosquitoFighterEarly : kMosquitoFighterLate;
        }
        return kBritishTypeCodes[size_t(position)];
    }
    if (core::Has_SingleEngine(state, unit)) {
        if (position >= int(kSingleCodes.size())) return std::nullopt;
        return model_code(kSingleCodes[size_t(position)], week);
    }
    if (position >= int(kTwinCodes.size())) return std::nullopt;
    return model_code(kTwinCodes[size_t(position)], week);
}

void Open_Replacement_Panel(core::Game& game, int button) {
    const int u = game.Current_Unit;
    if (!core::kUnits.contains(u)) return;
    game.Unit_Command = core::narrow<int16_t>(button);
    const int k = Replacement_Group(game);
    game.Staffel_Type = game.Units[u].AC_Type[k];
    game.Staffel_Base_Type = core::narrow<int16_t>(core::base_type_of(game, game.Staffel_Type));
    ID_Replacements(game, game.Staffel_Base_Type, 0);
    show_pool(game);

    if (button == kAddReplacements) {
        core::Play_SFX(game, core::kClickSound);
        map::Show_Airfield_Markers(game, false);
        core::Unit_Command_Controls controls;
        controls.Type_Box = false;
        if (game.Staffel_Type == 0) controls.Replacement = false;
        replacement_main_window(game).show_unit_command_controls(controls);
        if (game.Staffel_Type == 0) {
            game.Info_Message = "   Use 'Change Aircraft Type' to equip this unit! ";
            Info_Msg(game);
        }
        replacement_main_window(game).hide_plane_data();
        return;
    }
    map::Show_Airfield_Markers(game, false);
    replacement_main_window(game).fill_replacement_types(Replacement_Type_Names(game, u));
    cboReplaceA_Click(game, 0);
    if (game.Units[u].Side == core::kGerman) {
        if (const std::optional<int> first = Replacement_Type_Code(game, u, 0)) {
            game.Replacement_Type = core::narrow<int16_t>(*first);
        }
    }
    Unit_Info(game);
    game.Replacement_Aircraft_Type = game.Replacement_Type;
    Plane_Data(game, 2);
}

void cboReplaceA_Click(core::Game& game, int position) {
    core::Play_SFX(game, core::kClickSound);
    if (const std::optional<int> code = Replacement_Type_Code(game, game.Current_Unit, position)) {
        game.Replacement_Type = core::narrow<int16_t>(*code);
    }
    game.Replacement_Aircraft_Type = game.Replacement_Type;
    Plane_Data(game, 2);
    ID_Replacements(game, core::base_type_of(game, game.Replacement_Type), 0);
    show_pool(game);
}

Crew Crew_After_Replacement(int side, Crew crew, bool type_change) {
    if (type_change) {
        if (side == core::kBritish) {
            if (crew.experience > kRetrainedAbove) crew.experience = kBritishRetrained;
        } else if (crew.experience > kRetrainedAbove || crew.experience < 0) {
            crew.experience -= kGermanRetrainingLoss;
        }
    }
    if (crew.experience < kTrainedLevel) {
        ++crew.experience;
    } else if (crew.experience > kTrainedLevel) {
        --crew.experience;
    }
    if (crew.morale < kMoraleLevel) ++crew.morale;
    return crew;
}

void imgRAc_Click(core::Game& game) {
    const int u = game.Current_Unit;
    if (!core::kUnits.contains(u)) return;
    if (game.Unit_Command != kAddReplacements && game.Unit_Command != kChangeAircraftType) return;
    core::Unit& unit = game.Units[u];
    const int k = Replacement_Group(game);
    const int strength = unit.AC_Ready[k] + unit.AC_In_Repair[k];
    const bool british = unit.Side == core::kBritish;
    const bool first_of_change = game.Unit_Command == kChangeAircraftType && game.Upgrade_Pending;

    if (!first_of_change) {
        if (british && strength > kBritishFullAbove) {
            notice(game, core::kTitleCommandMessage,
                   "   Squadron is currently at authorized strength!");
            return;
        }
        if (unit.Side == core::kGerman && strength > kGermanFullAbove) {
            notice(game, core::kTitleCommandMessage,
                   "   Staffel is currently at authorized strength!");
            return;
        }
    }

    if (game.Pool_Count > 0) {
        int old_base = 0;
        if (first_of_change) {
            const bool other_type = game.Staffel_Type != game.Replacement_Type;
            // The change's point is checked when it is spent, so that it is never free.
            if (other_type && replacement_player_points(game) < 1) {
                core::Play_SFX(game, core::kRefusalSound);
                return;
            }
            game.Upgrade_Pending = false;
            if (other_type) {
                core::Play_SFX(game, campaign::kCommandPointsSound);
                old_base = game.Staffel_Base_Type;
                campaign::Adjust_CommandPoints(game, game.Player_Side, 1);
                Return2_Pool(game, u, k, old_base);
                unit.AC_Ready[k] = 0;
                unit.AC_In_Repair[k] = 0;
                game.Staffel_Base_Type =
                    core::narrow<int16_t>(core::base_type_of(game, game.Replacement_Type));
                if (british && core::kAircraftTypeCodes.contains(unit.AC_Type[1]) &&
                    game.Aircraft_Types[unit.AC_Type[1]].Main_Guns > 0) {
                    game.Replacement_Type = core::narrow<int16_t>(
                        game.Current_Week <= kNightFighterWeek ? kNightFighterEarly
                                                               : kNightFighterLate);
                }
            } else if (strength > kSameTypeFullAbove) {
                return;
            }
            unit.AC_Type[k] = game.Replacement_Type;
        } else {
            core::Play_SFX(game, core::kClickSound);
            game.Replacement_Type = 0;
        }
        unit.AC_Ready[k] = core::narrow<int16_t>(unit.AC_Ready[k] + 1);
        ID_Replacements(game, game.Staffel_Base_Type, -1);
        show_pool(game);
        const Crew crew =
            Crew_After_Replacement(unit.Side, {unit.Experience, unit.Morale}, first_of_change);
        unit.Experience = core::narrow<int16_t>(crew.experience);
        unit.Morale = core::narrow<int16_t>(crew.morale);
        replacement_main_window(game).set_developer_title("E: " + core::Str(unit.Experience) +
                                                          " //M: " + core::Str(unit.Morale));
        if (core::Network_Mode(game.Game_Mode)) {
            core::Equipment_Change change;
            change.unit = u;
            change.group = k;
            change.new_type = game.Replacement_Type;
            change.paying_base = game.Staffel_Base_Type;
            change.experience = unit.Experience;
            change.morale = unit.Morale;
            change.returned_base = old_base;
            change.count = 1;
            core::Send_Message(
                game, core::kKindMessage,
                core::Unit_Equipment_Message(change, core::Equipment_Sender::Order_Panel));
        }
    } else {
        replacement_main_window(game).show_replacement_labels({core::Trim(game.Pool_Label), "0"});
        core::Play_SFX(game, core::kRefusalSound);
    }

    int total = 0;
    for (int g : core::kGroups) total += unit.AC_Ready[g] + unit.AC_In_Repair[g];
    unit.Total_Aircraft = core::narrow<int16_t>(total);
    Unit_Info(game);
    replacement_main_window(game).hide_plane_data();
}

}  // namespace panels
