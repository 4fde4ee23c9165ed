#include "core/new_game.h"

#include "core/game.h"
#include "core/messages.h"
#include "core/record_reset.h"
#include "core/send_message.h"

namespace core {

void Set_Startup_Values(Game& game) {
    game.Test_Level = 2;
    game.Version_String = "Version 1.1";
    game.Quitting = false;
    game.Tab_Char = "\t";
    game.Data_Folder = game.data_folder().string();
    game.Twips_Per_Pixel_X = kTwipsPerPixel;
    game.Twips_Per_Pixel_Y = kTwipsPerPixel;
    game.Aircraft_File_Path = (game.install_folder() / "Data" / "Aircraft.dat").string();
    game.Last_Folder = (game.data_folder() / "Saved Games").string();
    game.Last_Drive = game.Last_Folder;
    game.Play_Sound = true;
    game.Play_Game_Videos = true;
    game.German_Units_Visible = true;
    game.Play_Opening_Video = true;
    game.Show_Gruppe_Ranges = true;
    game.German_Pause = false;
    game.Auto_Games_Played = 0;
    // The program starts with no night running: empty mission slots and combat reports.
    for (int slot : kMissionSlots) Zero_Raid(game, slot);
    Clear_Messages(game);
}

void Set_New_Game_Values(Game& game) {
    // The mission slots are not touched: Initialize_Game_Data empties them before the starting
    // scenario is read, and the raids the scenario plans stay.
    game.Is_New_Game = true;
    game.Game_Running = true;
    game.Replaying_Turn = false;
    game.Network_Moment = NetworkMoment::Setting_Up;
    game.Week_Events_Awaited = 0;
    game.Directive_Awaited = false;
    game.Withdrawal_Awaited = false;
    game.Night_Awaits_Week_Event = false;
    game.Planning_Done = 0;

    Clear_Replay_List(game);
    game.Raid_Result_Count = 0;
    game.Raid_Results.assign(1, Raid_Result{});

    game.AI_Posture = 2;
    game.AI_Gruppe_Strategy = 0;

    game.British_Destroyed.fill(0);
    game.British_Damaged.fill(0);
    game.German_Destroyed.fill(0);
    game.German_Damaged.fill(0);
    game.British_Losses_Today = 0;
    game.Nachtjagd_Interceptions = 0;
    game.Nachtjagd_Attacks = 0;
    game.Raid_Interceptions.fill(0);
    game.Raid_Attacks.fill(0);
    game.British_Sorties = 0;
    game.British_Losses = 0;
    game.British_Loss_Rate = 0;
    game.German_Losses = 0;
    game.German_Losses_Today = 0;
    game.Area_Destroyed = 0;
    game.Target3_Acres = 0;
    game.Target31_Acres = 0;
    game.AcresF = 0;
    game.Penalty_Points = 0;
    game.Victory_Points = 0;
    game.German_Bonus_Points = 0;
    game.Other_Raid_Roll_Total = 0;
    game.Other_Raid_Roll_Count = 0;
    game.Main_Force_Roll_Total = 0;
    game.Main_Force_Roll_Count = 0;
    game.Victory_Level = 3;

    game.Research_Level.fill(0);
    game.Research_Points.fill(0);
    game.Reported_Level.fill(0);
    game.Doctrine_Gap = 0;
    game.Ground_Radar_Gap = 0;
    game.Airborne_Radar_Gap = 0;
    game.RD_Investment = 0;
    game.Radar_Detection_Chance = 0;
    game.British_Password.clear();
    game.German_Password.clear();

    game.Current_Week = 1;
    game.Current_Pulse = 0;
    game.First_Takeoff_Pulse = 0;
    game.Game_State = kStatePlanning;

    game.Sunrise_Time = "0420";
    game.Sunset_Time = "1951";
    game.Day_Night = "Day";
    game.Game_Month = "Aug";
    game.Game_Minute = 0;
    game.Game_Hour = 9;
    game.Game_Day = 1;
    game.Game_Time = "0900";

    game.Moon_Phase = 1;
    game.Current_Unit = 1;
    game.Events_CP = 10;
    // No week's event yet: the one of the game played before is no part of this one.
    game.Current_Event = 0;
    game.Night_Starts = 0;
    game.British_Command_Points = game.British_CP_Base;
    game.German_Command_Points = game.German_CP_Base;
    game.Morale_Check_Result = 0;
    game.Alert_Tab = 0;

    game.Videos_Played.fill(0);

    // The aircraft issued in week 1 for Do 217, Bf 110, Ju 88, He 219, Bf 109 and Fw 190.
    const int16_t week_one_models[] = {12, 26, 34, 38, 47, 49};
    for (int i = 1; i <= 6; ++i) game.Current_Models[i] = week_one_models[i - 1];
}

}  // namespace core
