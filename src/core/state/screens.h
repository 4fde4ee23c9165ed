// Not saved: what the windows select and show: the current unit, mission and location, the
// lists, the map view and the question box.
#pragma once

#include <cstdint>
#include <string>

#include "core/indexed_array.h"
#include "core/map_view.h"
#include "core/records.h"

namespace core {

struct SelectionState {
    int16_t Current_Unit = 0;
    int16_t Last_Selected_Unit = 0;
    int16_t Current_Mission = 0;
    int16_t Previous_Mission = 0;
    int16_t Selected_Target = 0;
    int16_t Info_List_Kind = 0;
    int16_t Info_List_Row = 0;
    IndexedArray<int16_t, kUnits.first, kUnits.last> Unit_List_Ids;
    IndexedArray<int16_t, kLocations.first, kLocations.last> Target_List_Ids;
    int16_t First_Side_Unit = 0, Last_Side_Unit = 0;
    int16_t Alert_Tab = 0;
    int16_t Repeat_Button = 0;
    int16_t File_Dialog_Mode = 0;
    // The raid planner: whether it may close without asking, the list index of its aircraft
    // filter (0 "All"), and the route point code 10..15 the next map click moves (0 none).
    bool Raid_Planning_Complete = true;
    int16_t Plane_Type_Filter = 0;
    int16_t Moving_Waypoint = 0;
    // The information window's own row tables, which nothing else fills (the computer opponent
    // keeps Unit_List_Ids and Target_List_Ids for its candidate lists), their counts, the sort
    // column, and whether the unit list is to be built and sorted again before it is shown.
    IndexedArray<int16_t, kUnits.first, kUnits.last> Info_Unit_Ids;
    IndexedArray<int16_t, kLocations.first, kLocations.last> Info_Target_Ids;
    int16_t Unit_List_Count = 0, Target_List_Count = 0;
    int16_t Info_Sort_Column = 0;
    bool Unit_List_Resort = false;
    // The text of the main window's one-line notice.
    std::string Info_Message;
    // The picked aircraft group of Current_Unit and the two types the airplane data panel shows.
    int16_t Current_Staffel = 0;
    int16_t Selected_Aircraft_Type = 0;
    int16_t Replacement_Aircraft_Type = 0;
    // The raid result the mission results report shows, 1..Raid_Result_Count.
    int16_t Result_Page = 0;
    // The unit command panel's replacement orders: the order open (0 none, 3 adding aircraft, 4
    // changing type), whether a type change still waits for its first aircraft, the type the
    // group flew when the panel opened and the base type of the pool it draws from, the type the
    // next aircraft gets (0 after an addition), and the pool last looked up with its label.
    int16_t Unit_Command = 0;
    bool Upgrade_Pending = false;
    int16_t Staffel_Type = 0;
    int16_t Staffel_Base_Type = 0;
    int16_t Replacement_Type = 0;
    int16_t Pool_Count = 0;
    std::string Pool_Label;
};

struct MapViewState {
    int16_t Map_Zoomed = 0;
    float Map_Scale = 0;
    float World_Point_X = 0, World_Point_Y = 0;
    float Map_Scroll_X = 0, Map_Scroll_Y = 0;
    float Last_Map_Scroll_X = 0, Last_Map_Scroll_Y = 0;
    float Map_Mouse_X = 0, Map_Mouse_Y = 0;
    // The pointer in screen pixels as the edge-scrolling timers last read it, and where each
    // timer took it.
    struct Screen_Point {
        int32_t X = 0, Y = 0;
    } Cursor_Point;
    float Hover_Start_X = 0, Hover_Start_Y = 0;
    float Hover_End_X = 0, Hover_End_Y = 0;
    // Where the overview map's frame stands, which the map views move and resize.
    World_Frame World_Frame_Shape;
};

// The question box's inputs and the pressed button's word.
struct QuestionState {
    std::string Answer_Title;
    std::string Answer_Text;
    std::string Answer_Buttons;
    int16_t Answer_Style = 0;
    std::string Answer_Result;
};

}  // namespace core
