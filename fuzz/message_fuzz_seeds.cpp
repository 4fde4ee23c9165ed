// Writes the seed files of the message fuzz run: messages the game builds from a mid-campaign
// game, each behind the byte that says how it arrives (host or client, kind 5 or 6, player text,
// a turn file's entry).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/game_messages.h"
#include "core/save_game_sample.h"
#include "core/state.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: message_fuzz_seeds <folder>\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    core::GameState s;
    core::Fill_Sample_Campaign(s, 9, 6, 12, 3);
    using namespace core;
    const std::vector<std::string> messages = {
        Session_Message(SessionCode::Client_Ready),
        Session_Message(SessionCode::Host_Ready),
        Leave_Game_Message(),
        File_Begin_Message("Week 9.btl"),
        File_Begin_Message("../Week 9.btl"),
        File_Begin_Message("C:Week 9.btl"),
        File_Begin_Message("Week 9.sav"),
        Save_Copy_Message("Week 9.btl"),
        Save_Copy_Message("..\\Data\\start.qrv"),
        Load_Sent_Game_Message(kGerman),
        File_End_Message(),
        File_Line_Message("\"I./NJG 1\",\"\",2,2,0,1"),
        File_Entry_Message(Clock_Tick_Message(3)),
        Radio_Chat_Message("Bombers over Kassel", "Hptm. M\xFCller"),
        Scenario_Settings_Message(Scenario_Settings_Of(s)),
        Airfield_Assign_Message(7, 64),
        Unit_Equipment_Message({3, 2, 40, 10, 50, 60, 10, 4}, Equipment_Sender::Computer_Upgrade),
        Mission_Type_Message(31, 1, "A"),
        Route_Point_Message(31, 10, 412.5F, 300),
        Fighter_Sortie_Message(5, 300, 420, 31, 1),
        Raid_Result_Record_Message(1, s.Raid_Results[1]),
        Mission_Position_Message(33, s.Missions[33]),
        Unit_Record_Message(3, s.Units[3]),
        Week_Summary_Message(s, 400, 31),
        Weather_Message(60, 2, 4, 1),
        Clock_Tick_Message(3),
        Video_Clip_Message(5, 1, 31),
        Combat_Report_Message("All air units have landed!"),
        Diary_Line_Message(" Attack fails!"),
        Player_Quit_Message(),
    };
    int n = 0;
    for (const std::string& message : messages) {
        for (char how : {'\x00', '\x01', '\x02', '\x03', '\x04', '\x06'}) {
            std::ofstream out(std::string(argv[1]) + "/seed" + std::to_string(++n),
                              std::ios::binary);
            out << how << message;
            if (!out) return 1;
        }
    }
    return 0;
}
