#include "panels/main_window/raid_planner_panel.h"

#include <string>
#include <utility>
#include <vector>

#include "campaign/command_points.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/sound_effects.h"
#include "frontend/frm_popup.h"
#include "frontend/palette.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "map/logic/night_map.h"
#include "map/orders/layout_labels.h"
#include "map/orders/raid_planner.h"
#include "map/orders/raid_selection.h"
#include "panels/main_window/assistant_place.h"
#include "panels/main_window/click_dispatch.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"
#include "simulation/routes.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace panels::style;

namespace {

constexpr int kPlannerWidth = 164;
constexpr int kPlannerTitle = 3;
constexpr int kPlannerCloseBox = 6;
constexpr int kPlanButton = 2;
constexpr int kPreviousButton = 0, kNextButton = 1, kCancelButton = 3;
constexpr int kAddAllButton = 0, kRemoveAllButton = 1;
constexpr int kEarlierButton = 0, kLaterButton = 1;
// Repeat_Button codes of the take-off buttons.
constexpr int kRepeatEarlier = 3, kRepeatLater = 4;
// The warning of "Plan RAF Raid" without command points.
constexpr int kNoPointsSound = 101;
constexpr render::Color kGreyInk = palette::kStepGreyInk;

render::Color ink_of(map::Step_Ink ink) {
    switch (ink) {
        case map::Step_Ink::Grey:
            return kGreyInk;
        case map::Step_Ink::Next:
            return render::kWhite;
        case map::Step_Ink::Open:
        default:
            return kInk;
    }
}

void apply_face(ui::Image& image, const map::Button_Face& face) {
    image.load_resource(face.face);
    image.Enabled(face.enabled);
}

// A combo box's rows, replaced only when they differ, so that an unchanged list keeps its place.
void apply_rows(ui::ComboBox& combo, const std::vector<core::List_Row>& rows) {
    bool same = combo.ListCount() == static_cast<int>(rows.size());
    for (int i = 0; same && i < combo.ListCount(); ++i) {
        const core::List_Row& row = rows[static_cast<std::size_t>(i)];
        same = combo.List(i) == row.name && combo.ItemData(i) == row.record;
    }
    if (same) return;
    combo.Clear();
    for (const core::List_Row& row : rows) {
        combo.AddItem(row.name);
        combo.ItemData(combo.NewIndex(), row.record);
    }
}

void apply_list(ui::ComboBox& combo, const map::Planner_List& list) {
    apply_rows(combo, list.rows);
    combo.Text(list.text);
    combo.Enabled(list.enabled);
}

// A list's rows replaced, its scroll kept: a player freeing squadrons one by one from a long
// list stays where he is.
void apply_rows(ui::ListBox& box, const std::vector<core::List_Row>& rows) {
    const int top = box.TopIndex();
    box.Clear();
    for (const core::List_Row& row : rows) {
        box.AddItem(row.name);
        box.ItemData(box.NewIndex(), row.record);
    }
    box.TopIndex(top);
}

// The squadron lists and their totals; where no squadron can join, the word that says why
// stands in the available list's place.
void apply_squadrons(frmQRV& w, const core::Squadron_Lists& lists) {
    apply_rows(w.lstAvailableU, lists.available);
    apply_rows(w.lstAssignedU, lists.assigned);
    const bool why = lists.available.empty() && !lists.why_none.empty();
    w.lblNoSquadrons.Caption(lists.why_none);
    w.lblNoSquadrons.Visible(why);
    w.lstAvailableU.Visible(!why);
    w.lblACTotal.Caption(lists.lblACTotal);
    w.lblBombT.Caption(lists.lblBombT);
}

// A label of the panel, in its place.
void place_label(ui::Label& label, int left, int top, int width, const char* caption) {
    label.Move(left, top, width, 14);
    label_style(label);
    label.Caption(caption);
}

void place_combo(ui::ComboBox& combo, int top, const std::vector<std::string>& items) {
    combo.Move(8, top, 148, 21);
    for (const std::string& item : items) combo.AddItem(item);
    combo.Text("None");
    // The planner's boxes are choices, not texts to type: a press on the text opens the list as
    // a press on the arrow does.
    combo.MouseDown = [&combo](int Button, int, float X, float Y) {
        if (Button != ui::kLeftButton || !combo.Enabled()) return;
        if (combo.button_rect().contains(static_cast<int>(X), static_cast<int>(Y))) return;
        combo.open_list();
    };
}

void place_button(ui::ControlArray<ui::Image>& array, frmQRV& w, int index, int left, int top,
                  int face, const char* tooltip) {
    ui::Image& button = index == 0 ? array[0] : w.add_element(array, w.picBMission, index);
    button.Move(left, top);
    button.load_resource(face);
    button.ToolTipText(tooltip);
}

// The panel's display moved on by `step`, then applied.
template <class Step>
void show(frmQRV& w, Step step) {
    step(w.planner_display);
    Apply_Planner(w);
}

int shown(const frmQRV& w) {
    return w.game().Current_Mission;
}

// The week-one assistant, when it is wanted, placed clear of the targets on the map.
void open_assistant(frmQRV& w) {
    if (frontend::frmPopUp* popup = frontend::Open_Assistant(w.game())) Place_Assistant(w, *popup);
}

void clear_planner_word(frmQRV& w) {
    if (!w.planner_word_shown) return;
    w.planner_word_shown = false;
    w.lblMPStatus.Visible(false);
}

// Raid_GUI: every step of the shown raid opened and its squadrons listed.
void Raid_GUI(frmQRV& w) {
    core::Game& game = w.game();
    show(w, [&](map::Planner_Display& d) { map::Open_Raid_Steps(d, game, shown(w)); });
    map::Get_Available_Units(game, shown(w));
}

void Reset_Planner_Panel(frmQRV& w) {
    show(w, [](map::Planner_Display& d) { map::Reset_Planner(d); });
    const core::Raid_Route_Texts reset = map::Reset_Raid_Panel_Texts();
    w.lblTakeoff.Caption(reset.lblTakeoff);
    w.lblTOT.Caption(reset.lblTOT);
    w.lblLanding.Caption(reset.lblLanding);
    w.lblTDistance.Caption(reset.lblTDistance);
}

void Enable_Raid_Buttons_Panel(frmQRV& w) {
    core::Game& game = w.game();
    show(w, [&](map::Planner_Display& d) { map::Enable_Raid_Buttons(d, game); });
}

void imgNewM_Click(frmQRV& w) {
    core::Game& game = w.game();
    core::Play_SFX(game, core::kClickSound);
    clear_planner_word(w);
    const bool raid_shown = game.Current_Mission > 0;
    const map::Create_Result result = map::Create_Raid(game);
    if (raid_shown) Reset_Planner_Panel(w);
    if (result == map::Create_Result::Created)
        show(w, [](map::Planner_Display& d) { map::Raid_Created(d); });
    Enable_Raid_Buttons_Panel(w);
    if (result != map::Create_Result::No_Points) open_assistant(w);
}

void imgBMenu_Click(frmQRV& w, int Index) {
    core::Game& game = w.game();
    core::Play_SFX(game, core::kClickSound);
    game.Game_State = core::kStateRaidPlanner;
    if (Index == kCancelButton) {
        if (core::kBritishRaids.contains(shown(w))) {
            map::Cancel_Raid(game, shown(w));
            Reset_Planner_Panel(w);
        }
        Enable_Raid_Buttons_Panel(w);
        game.Previous_Mission = 0;
        game.Current_Mission = 0;
        return;
    }
    if (Index == kPreviousButton) map::Previous_Raid(game);
    if (Index == kNextButton) map::Next_Raid(game);
    // With no raid left to step to, the selection can end on an empty slot: its steps stay shut,
    // so that no target or type is given to a raid nobody paid for.
    const int slot = shown(w);
    if (!map::Raid_Slot_In_Use(game, slot)) return;
    game.views().main_window().set_map_move_timer(1, true);
    game.Pending_Action = map::kPickTargetAction;
    show(w, [&](map::Planner_Display& d) { map::Raid_Selected(d, game, slot); });
    map::Get_Available_Units(game, slot);
    const int type = game.Missions[slot].Mission_Type;
    const bool cities = type == core::kMissionMainForce || type == core::kMissionSpoof;
    map::Show_Cities(game, cities ? 1 : 0);
    game.Game_State = core::kStateRaidPlanner;
}

void CboMissionT_Click(frmQRV& w) {
    core::Game& game = w.game();
    core::Play_SFX(game, core::kClickSound);
    const int type = map::Mission_Type_Of_Index(w.CboMissionT.ListIndex());
    if (type == 0 || !core::kBritishRaids.contains(shown(w))) return;
    clear_planner_word(w);
    map::Set_Mission_Type(game, shown(w), type);
    show(w, [&](map::Planner_Display& d) {
        d.mission_type.text = w.CboMissionT.List(w.CboMissionT.ListIndex());
        map::Mission_Type_Chosen(d, game, type);
    });
}

void optTType_Click(frmQRV& w, int Index) {
    show(w, [Index](map::Planner_Display& d) {
        Index == 0 ? map::List_By_Name(d) : map::List_By_Type(d);
    });
}

void cboTargetType_Click(frmQRV& w) {
    const int industry = w.cboTargetType.ListIndex() + 1;
    core::Game& game = w.game();
    show(w, [&](map::Planner_Display& d) {
        d.target_type.text = w.cboTargetType.List(industry - 1);
        map::Industry_Chosen(d, game, industry);
    });
}

void cboTargets_Click(frmQRV& w) {
    core::Game& game = w.game();
    core::Play_SFX(game, core::kClickSound);
    const int row = w.cboTargets.ListIndex();
    if (row < 0 || !core::kBritishRaids.contains(shown(w))) return;
    const int target = w.cboTargets.ItemData(row);
    clear_planner_word(w);
    w.planner_display.targets.text = w.cboTargets.List(row);
    Raid_GUI(w);
    map::Choose_Target(game, shown(w), target);
}

void cboPlaneT_Click(frmQRV& w) {
    core::Game& game = w.game();
    game.Plane_Type_Filter = static_cast<int16_t>(w.cboPlaneT.ListIndex());
    w.planner_display.plane_filter = game.Plane_Type_Filter;
    map::Get_Available_Units(game, shown(w));
}

void lstAvailableU_Click(frmQRV& w) {
    core::Game& game = w.game();
    core::Play_SFX(game, core::kClickSound);
    const int row = w.lstAvailableU.ListIndex();
    if (row >= 0 && map::Assign_Squadron(game, shown(w), w.lstAvailableU.ItemData(row))) {
        if (game.Missions[shown(w)].Aircraft >= 1) game.Raid_Planning_Complete = true;
        show(w, [&](map::Planner_Display& d) { map::Squadrons_Changed(d, game, shown(w)); });
    }
    game.Pending_Action = 0;
}

void lstAssignedU_Click(frmQRV& w) {
    core::Game& game = w.game();
    core::Play_SFX(game, core::kClickSound);
    const int row = w.lstAssignedU.ListIndex();
    if (row >= 0 && map::Remove_Squadron(game, shown(w), w.lstAssignedU.ItemData(row))) {
        show(w, [&](map::Planner_Display& d) {
            map::Button_Face remove_all = d.remove_all;
            map::Squadrons_Changed(d, game, shown(w));
            d.remove_all = remove_all;
        });
    }
    game.Pending_Action = 0;
}

void imgAddAll_Click(frmQRV& w, int Index) {
    core::Game& game = w.game();
    core::Play_SFX(game, core::kClickSound);
    if (Index == kAddAllButton) {
        map::Assign_All(game, shown(w));
        if (game.Missions[shown(w)].Aircraft >= 1) game.Raid_Planning_Complete = true;
        show(w, [&](map::Planner_Display& d) { map::Squadrons_Changed(d, game, shown(w)); });
    } else {
        map::Remove_All(game, shown(w));
        show(w, [](map::Planner_Display& d) {
            d.cancel = {map::planner_faces::kCancelOff, false};
        });
    }
}

// The handlers of every control of the panel, each ignoring the events the applying raises.
void Connect_Handlers(frmQRV& w) {
    auto guarded = [&w](auto handler) {
        return [&w, handler](auto... args) {
            if (!w.planner_applying) handler(w, args...);
        };
    };
    w.imgNewM.Click = guarded([](frmQRV& f) { imgNewM_Click(f); });
    w.imgBMenu.Click = guarded([](frmQRV& f, int i) { imgBMenu_Click(f, i); });
    w.CboMissionT.Click = guarded([](frmQRV& f) { CboMissionT_Click(f); });
    w.optTType.Click = guarded([](frmQRV& f, int i) { optTType_Click(f, i); });
    w.cboTargetType.Click = guarded([](frmQRV& f) { cboTargetType_Click(f); });
    w.cboTargets.Click = guarded([](frmQRV& f) { cboTargets_Click(f); });
    w.cboPlaneT.Click = guarded([](frmQRV& f) { cboPlaneT_Click(f); });
    w.lstAvailableU.Click = guarded([](frmQRV& f) { lstAvailableU_Click(f); });
    w.lstAssignedU.Click = guarded([](frmQRV& f) { lstAssignedU_Click(f); });
    w.imgAddAll.Click = guarded([](frmQRV& f, int i) { imgAddAll_Click(f, i); });
    w.imgMTime.Click = guarded([](frmQRV& f, int i) { imgMTime_Click(f, i); });
    w.imgpCP.Click = [&w](int Index) {
        w.game().Moving_Waypoint = static_cast<int16_t>(10 + Index);
    };

    // Pressed and normal faces.
    w.imgNewM.MouseDown = [&w](int, int, float, float) {
        w.imgNewM.load_resource(map::planner_faces::kNewRaidPressed);
    };
    w.imgNewM.MouseUp = [&w](int, int, float, float) {
        w.imgNewM.load_resource(map::planner_faces::kNewRaid);
    };
    auto press = [](ui::ControlArray<ui::Image>& array, std::vector<std::pair<int, int>> down,
                    std::vector<std::pair<int, int>> up) {
        array.MouseDown = [&array, down](int Index, int, int, float, float) {
            for (auto [i, face] : down) {
                if (i == Index) array[Index].load_resource(face);
            }
        };
        array.MouseUp = [&array, up](int Index, int, int, float, float) {
            for (auto [i, face] : up) {
                if (i == Index) array[Index].load_resource(face);
            }
        };
    };
    using namespace map::planner_faces;
    press(w.imgBMenu,
          {{kPreviousButton, map::planner_faces::kPreviousPressed},
           {kNextButton, map::planner_faces::kNextPressed},
           {kCancelButton, map::planner_faces::kCancelPressed}},
          {{kPreviousButton, map::planner_faces::kPrevious},
           {kNextButton, map::planner_faces::kNext},
           {kCancelButton, map::planner_faces::kCancel}});
    press(w.imgAddAll,
          {{kAddAllButton, map::planner_faces::kAddAllPressed},
           {kRemoveAllButton, map::planner_faces::kRemoveAllPressed}},
          {{kAddAllButton, map::planner_faces::kAddAll},
           {kRemoveAllButton, map::planner_faces::kRemoveAll}});
    std::vector<std::pair<int, int>> down, up;
    for (int i = 0; i < 6; ++i) {
        down.emplace_back(i, map::planner_faces::Waypoint_Pressed(i + 1));
        up.emplace_back(i, map::planner_faces::Waypoint(i + 1));
    }
    press(w.imgpCP, down, up);
    // Holding a take-off button repeats its step through tmrButtonP until the next tick after
    // the release.
    w.imgMTime.MouseDown = [&w](int Index, int, int, float, float) {
        w.imgMTime[Index].load_resource(Index == kEarlierButton
                                            ? map::planner_faces::kEarlierPressed
                                            : map::planner_faces::kLaterPressed);
        w.game().Repeat_Button =
            static_cast<int16_t>(Index == kEarlierButton ? kRepeatEarlier : kRepeatLater);
        w.tmrButtonP.Enabled(true);
    };
    w.imgMTime.MouseUp = [&w](int Index, int, int, float, float) {
        w.imgMTime[Index].load_resource(Index == kEarlierButton ? map::planner_faces::kEarlier
                                                                : map::planner_faces::kLater);
        w.game().Repeat_Button = 0;
        w.tmrButtonP.Enabled(true);
    };
}

// The route markers tell the time the raid reaches them, and a press on a waypoint marker picks
// it while the planner is open.
void Connect_Route_Markers(frmQRV& w) {
    auto tooltip = [&w](ui::Control& marker, int point) {
        marker.ToolTipText(map::Route_Point_Tooltip(w.game(), point));
    };
    for (ui::ControlArray<ui::Image>* markers : {&w.imgCP, &w.imgCP2}) {
        const bool half_map = markers == &w.imgCP2;
        markers->MouseMove = [&w, markers, tooltip, half_map](int Index, int, int, float X,
                                                              float Y) {
            core::Game& game = w.game();
            if (!core::kMissionSlots.contains(game.Current_Mission)) return;
            ui::Image& marker = (*markers)[Index];
            tooltip(marker, Index);
            if (!half_map) return;
            // The developer panel's title follows the pointer in full-map units.
            const core::Mission& m = game.Missions[game.Current_Mission];
            const int pulses =
                core::kLocations.contains(m.Target) ? game.Targets[m.Target].Pulses_To_Target : 0;
            w.set_developer_title(
                "X: " + core::Str((X + static_cast<float>(marker.Left())) * 2) +
                "  /  Y: " + core::Str((Y + static_cast<float>(marker.Top())) * 2) +
                "     Flight Pulses: " + core::Str(pulses));
        };
        markers->MouseDown = [&w](int Index, int Button, int, float, float) {
            core::Game& game = w.game();
            if (Button == 1 && game.Game_State == core::kStateRaidPlanner) {
                game.Moving_Waypoint = static_cast<int16_t>(9 + Index);
            }
        };
    }
    for (ui::Image* target : {&w.imgTargetM, &w.imgTargetM2}) {
        target->MouseMove = [target, tooltip](int, int, float, float) {
            tooltip(*target, simulation::kRoutePointTarget);
        };
    }
    for (ui::Image* home : {&w.imgUKBase, &w.imgUKBase2}) {
        home->MouseMove = [home, tooltip](int, int, float, float) {
            tooltip(*home, simulation::kRoutePointHome);
        };
    }
}

}  // namespace

void Planner_Target_Press(frmQRV& w, int location, bool target_chosen) {
    if (!w.picBMission.Visible()) return;
    const std::string word =
        target_chosen ? std::string{} : map::Planner_Target_Word(w.game().state(), location);
    if (word.empty()) {
        clear_planner_word(w);
        return;
    }
    w.lblMPStatus.Caption(word);
    w.lblMPStatus.BackColor(palette::kPaleYellow);
    w.lblMPStatus.Visible(true);
    w.lblMPStatus.ZOrder(0);
    w.planner_word_shown = true;
}

void Show_Map_Target(frmQRV& w, const std::string& target_text) {
    w.planner_display.targets.text = target_text;
    Raid_GUI(w);
}

RaidPlannerPanel::RaidPlannerPanel(ui::Form& form, ui::PictureBox& p)
    : imgNewM(form.add<ui::Image>(p, "imgNewM")),
      imgBMenu(form.add_array<ui::Image>(p, "imgBMenu", 0)),
      Label8(form.add<ui::Label>(p, "Label8")),
      CboMissionT(form.add<ui::ComboBox>(p, "CboMissionT")),
      Label12(form.add<ui::Label>(p, "Label12")),
      optTType(form.add_array<ui::OptionButton>(p, "optTType", 0)),
      cboTargetType(form.add<ui::ComboBox>(p, "cboTargetType")),
      Label11(form.add<ui::Label>(p, "Label11")),
      cboTargets(form.add<ui::ComboBox>(p, "cboTargets")),
      cboPlaneT(form.add<ui::ComboBox>(p, "cboPlaneT")),
      Label20(form.add<ui::Label>(p, "Label20")),
      lstAvailableU(form.add<ui::ListBox>(p, "lstAvailableU")),
      lblNoSquadrons(form.add<ui::Label>(p, "lblNoSquadrons")),
      imgAddAll(form.add_array<ui::Image>(p, "imgAddAll", 0)),
      Label21(form.add<ui::Label>(p, "Label21")),
      lstAssignedU(form.add<ui::ListBox>(p, "lstAssignedU")),
      lblACTotal(form.add<ui::Label>(p, "lblACTotal")),
      lblBombT(form.add<ui::Label>(p, "lblBombT")),
      Label9(form.add<ui::Label>(p, "Label9")),
      Label4(form.add<ui::Label>(p, "Label4")),
      Label5(form.add<ui::Label>(p, "Label5")),
      imgpCP(form.add_array<ui::Image>(p, "imgpCP", 0)),
      Line1(form.add_array<ui::Line>(p, "Line1", 1)),
      Label10(form.add<ui::Label>(p, "Label10")),
      Label15(form.add<ui::Label>(p, "Label15")),
      lblTakeOffP(form.add<ui::Label>(p, "lblTakeOffP")),
      Label16(form.add<ui::Label>(p, "Label16")),
      lblTOTP(form.add<ui::Label>(p, "lblTOTP")),
      Label17(form.add<ui::Label>(p, "Label17")),
      lblLandingP(form.add<ui::Label>(p, "lblLandingP")),
      lblTDistanceP(form.add<ui::Label>(p, "lblTDistanceP")),
      imgMTime(form.add_array<ui::Image>(p, "imgMTime", 0)) {}

void Design_Raid_Planner(frmQRV& w) {
    using namespace map::planner_faces;
    w.add_element(w.lblMenu, w.picBMission, kPlannerTitle);
    header_style(w.lblMenu[kPlannerTitle], kPlannerWidth, "RAF Mission Planner");
    w.add_element(w.imgExit, w.picBMission, kPlannerCloseBox);
    w.imgExit[kPlannerCloseBox].load_resource(364);
    w.imgExit[kPlannerCloseBox].Move(150, 3);
    w.imgExit[kPlannerCloseBox].ToolTipText("Exit Raid Planning");

    w.imgNewM.Move(10, 21);
    w.imgNewM.load_resource(map::planner_faces::kNewRaid);
    w.imgNewM.ToolTipText("Create a Raid");
    place_button(w.imgBMenu, w, kPreviousButton, 10, 52, map::planner_faces::kPreviousOff,
                 "Previous Raid");
    place_button(w.imgBMenu, w, kNextButton, 43, 52, map::planner_faces::kNextOff, "Next Raid");
    place_button(w.imgBMenu, w, kCancelButton, 124, 52, map::planner_faces::kCancel, "Cancel Raid");

    place_label(w.Label8, 8, 79, 150, "Select Mission Type:");
    place_combo(w.CboMissionT, 93, map::Mission_Type_Items());
    place_label(w.Label12, 8, 117, 150, "Select Target Type:");
    w.add_element(w.optTType, w.picBMission, 1);
    const char* const options[] = {"By City Name", "By Target Type"};
    for (int i = 0; i < 2; ++i) {
        w.optTType[i].Move(8, i == 1 ? 131 : 146, 150, 15);
        w.optTType[i].Caption(options[i]);
        w.optTType[i].ForeColor(kInk);
        w.optTType[i].BackColor(kPanelBack);
    }
    place_combo(w.cboTargetType, 162, {});
    place_label(w.Label11, 8, 186, 150, "Select Target:");
    place_combo(w.cboTargets, 200, {});
    place_combo(w.cboPlaneT, 225, map::Plane_Filter_Items());
    w.cboPlaneT.Text("All");

    place_label(w.Label20, 8, 249, 150, "Available Sqdns:");
    w.lstAvailableU.Move(8, 263, 148, 66);
    // Why no squadron can join the raid, in the empty list's place.
    w.lblNoSquadrons.Move(8, 263, 148, 66);
    label_style(w.lblNoSquadrons, kInk);
    w.lblNoSquadrons.BackStyle(1);
    w.lblNoSquadrons.BackColor(w.lstAvailableU.BackColor());
    w.lblNoSquadrons.ForeColor(w.lstAvailableU.ForeColor());
    w.lblNoSquadrons.BorderStyle(1);
    w.lblNoSquadrons.WordWrap(true);
    w.lblNoSquadrons.Visible(false);
    place_button(w.imgAddAll, w, kAddAllButton, 40, 331, map::planner_faces::kAddAllOff,
                 "Add All Available Squadrons to Raid");
    place_button(w.imgAddAll, w, kRemoveAllButton, 96, 331, map::planner_faces::kRemoveAllOff,
                 "Remove All Squadrons From Raid");
    place_label(w.Label21, 8, 357, 150, "Assigned Sqdns:");
    w.lstAssignedU.Move(8, 371, 148, 56);
    place_label(w.lblACTotal, 8, 429, 150, "Number of Planes:");
    place_label(w.lblBombT, 8, 443, 150, "Bombing Tonnage:");

    place_label(w.Label9, 8, 460, 150, "Route Planning:");
    place_label(w.Label4, 4, 479, 66, "To Target ----->");
    place_label(w.Label5, 4, 509, 66, "From Target -->");
    for (int i = 0; i < 6; ++i) {
        const std::string tip = "Move Waypoint " + std::to_string(i + 1);
        place_button(w.imgpCP, w, i, 70 + 28 * (i % 3), i < 3 ? 474 : 504,
                     map::planner_faces::Waypoint_Off(i + 1), tip.c_str());
    }
    w.Line1[1].set_points(70, 500, 153, 500);
    w.add_element(w.Line1, w.picBMission, 2);
    w.Line1[2].set_points(70, 530, 153, 530);

    place_label(w.Label10, 8, 534, 150, "Critical Times:");
    place_label(w.Label15, 8, 549, 60, "Take-off:");
    place_label(w.lblTakeOffP, 66, 549, 62, "");
    place_label(w.Label16, 8, 563, 60, "TOT:");
    place_label(w.lblTOTP, 66, 563, 62, "TBD");
    place_label(w.Label17, 8, 577, 60, "Landing:");
    place_label(w.lblLandingP, 66, 577, 62, "TBD");
    place_label(w.lblTDistanceP, 8, 598, 150, "Total Distance: 0 miles ");
    place_button(w.imgMTime, w, kEarlierButton, 130, 548, map::planner_faces::kEarlierOff,
                 "Plan Earlier Take-off");
    place_button(w.imgMTime, w, kLaterButton, 130, 576, map::planner_faces::kLaterOff,
                 "Plan Later Take-off");

    Connect_Handlers(w);
    Connect_Route_Markers(w);
    panels::Handle_Click(w.imgPButton.Click, kPlanButton, [&w] { imgPButton2_Click(w); });
    panels::Handle_Click(w.imgExit.Click, kPlannerCloseBox, [&w] { imgExit6_Click(w); });
    map::Reset_Planner(w.planner_display);
    Apply_Planner(w);
}

void Apply_Planner(frmQRV& w) {
    const map::Planner_Display& d = w.planner_display;
    w.planner_applying = true;
    w.Label8.ForeColor(ink_of(d.mission_type_ink));
    w.Label11.ForeColor(ink_of(d.target_ink));
    for (ui::Label* label :
         {&w.Label9, &w.Label4, &w.Label5, &w.Label10, &w.Label15, &w.Label16, &w.Label17,
          &w.Label20, &w.Label21, &w.lblTakeOffP, &w.lblTOTP, &w.lblLandingP, &w.lblTDistanceP,
          &w.lblACTotal, &w.lblBombT, &w.lblTakeoff, &w.lblTOT, &w.lblLanding, &w.lblTDistance}) {
        label->ForeColor(ink_of(d.steps_ink));
    }
    apply_list(w.CboMissionT, d.mission_type);
    apply_list(w.cboTargetType, d.target_type);
    apply_list(w.cboTargets, d.targets);
    w.optTType[0].Value(d.by_name);
    w.optTType[1].Value(d.by_type);
    w.optTType[0].Enabled(d.by_name_enabled);
    w.optTType[1].Enabled(d.by_type_enabled);
    if (w.cboPlaneT.ListIndex() != d.plane_filter) w.cboPlaneT.ListIndex(d.plane_filter);
    w.cboPlaneT.Enabled(d.plane_filter_enabled);

    apply_squadrons(w, d.squadrons);
    w.lstAvailableU.Enabled(d.squadron_lists_enabled);
    w.lstAssignedU.Enabled(d.squadron_lists_enabled);
    w.lstAssignedU.ZOrder(0);
    w.lblTakeOffP.Caption(d.route.lblTakeoff);
    w.lblTOTP.Caption(d.route.lblTOT);
    w.lblLandingP.Caption(d.route.lblLanding);
    w.lblTDistanceP.Caption(d.route.lblTDistance);

    apply_face(w.imgBMenu[kPreviousButton], d.previous);
    apply_face(w.imgBMenu[kNextButton], d.next);
    apply_face(w.imgBMenu[kCancelButton], d.cancel);
    apply_face(w.imgAddAll[kAddAllButton], d.add_all);
    apply_face(w.imgAddAll[kRemoveAllButton], d.remove_all);
    apply_face(w.imgMTime[kEarlierButton], d.earlier);
    apply_face(w.imgMTime[kLaterButton], d.later);
    for (int i = 0; i < 6; ++i) {
        apply_face(w.imgpCP[i], d.waypoints[static_cast<std::size_t>(i)]);
        w.imgpCP[i].ZOrder(0);
    }
    w.Line1[1].BorderColor(render::Color::from_rgb_long(d.outbound_line));
    w.Line1[2].BorderColor(render::Color::from_rgb_long(d.return_line));
    w.Line1[1].ZOrder(0);
    w.Line1[2].ZOrder(0);
    w.planner_applying = false;
}

void imgPButton2_Click(frmQRV& w) {
    core::Game& game = w.game();
    core::Play_SFX(game, core::kClickSound);
    map::Show_Airfield_Markers(game, false);
    map::Show_City_Markers(game, false);
    if (game.Player_Side == core::kBritish && game.British_Command_Points < 1) {
        game.views().main_window().flash_command_points();
        core::Play_SFX(game, kNoPointsSound);
    }
    w.picBMission.Visible(true);
    w.picBMission.ZOrder(0);
    map::Start_Planning(game);
    w.planner_display.mission_type.text = "None";
    Enable_Raid_Buttons_Panel(w);
    Reset_Planner_Panel(w);
    // Until a mission type asks for other targets, the planner shows the planning map's labels.
    map::Show_Layout_Labels(game);
    open_assistant(w);
}

void imgExit6_Click(frmQRV& w) {
    core::Game& game = w.game();
    core::Play_SFX(game, core::kClickSound);
    game.Previous_Mission = game.Current_Mission;
    if (!map::Incomplete_Raids(game).empty()) game.Raid_Planning_Complete = false;
    // The map keeps its names while the question is up: the player may look before answering.
    if (!game.Raid_Planning_Complete) {
        game.Answer_Text = "Raid planning is incomplete - Are you sure you want to exit?";
        game.Answer_Title = core::kTitleVarnmoor;
        game.Answer_Buttons = core::kButtonsYesNo;
        game.Answer_Style = 0;
        core::Show_Question_Box(game, 0);
        if (game.Answer_Result != core::kAnswerYes) {
            map::Show_Layout_Labels(game);
            return;
        }
    }
    map::Show_Airfield_Markers(game, false);
    map::Show_City_Markers(game, false);
    if (!game.Raid_Planning_Complete) {
        map::Cancel_Incomplete_Raids(game);
        Enable_Raid_Buttons_Panel(w);
    }
    map::End_MissionPlanning(game);
    clear_planner_word(w);
    if (game.Current_Week == 1) frontend::Close_Assistant(game);
    w.picBMission.Visible(false);
    w.picPlanning.Visible(true);
    map::Load_Cursor(game, 0);
}

void imgMTime_Click(frmQRV& w, int Index) {
    core::Game& game = w.game();
    if (!core::kBritishRaids.contains(game.Current_Mission)) return;
    if (Index == kEarlierButton) map::Takeoff_Earlier(game, game.Current_Mission);
    if (Index == kLaterButton) map::Takeoff_Later(game, game.Current_Mission);
}

void Show_Planner_Route_Texts(frmQRV& w, const core::Raid_Route_Texts& texts) {
    w.planner_display.route = texts;
    w.lblTakeOffP.Caption(texts.lblTakeoff);
    w.lblTOTP.Caption(texts.lblTOT);
    w.lblLandingP.Caption(texts.lblLanding);
    w.lblTDistanceP.Caption(texts.lblTDistance);
}

void Show_Squadron_Lists(frmQRV& w, const core::Squadron_Lists& lists) {
    w.planner_display.squadrons = lists;
    w.planner_applying = true;
    apply_squadrons(w, lists);
    w.lstAssignedU.Visible(true);
    w.lstAssignedU.ZOrder(0);
    w.planner_applying = false;
}

}  // namespace panels
