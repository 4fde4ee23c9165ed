#include "campaign/replacements.h"

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/new_aircraft.h"
#include "campaign/units.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/random.h"
#include "core/scenario_settings.h"
#include "core/send_message.h"
#include "core/utilities.h"
#include "core/views.h"

namespace campaign {

namespace {

// Bf 110, Do 217, Ju 88, He 219, Bf 109, Fw 190, flak, Wellington, Halifax, Lancaster, Mosquito,
// Fortress. The Stirling pool never receives aircraft.
constexpr MonthlyRow kMonthlyRows[] = {
    {"Aug", 13, 1, 12, 1, 0, 0, 1, 5, 15, 18, 8, 0},
    {"Sep", 12, 0, 4, 1, 5, 1, 1, 5, 15, 17, 8, 0},
    {"Oct", 9, 3, 17, 2, 3, 1, 1, 5, 15, 17, 10, 0},
    {"Nov", 22, 8, 5, 2, 3, 0, 1, 0, 15, 20, 10, 0},
    {"Dec", 13, 1, 5, 1, 12, 1, 1, 0, 15, 20, 10, 0},
    {"Jan", 22, 3, 12, 1, 1, 0, 2, 0, 15, 23, 13, 1},
    {"Feb", 8, 1, 9, 2, 5, 1, 2, 0, 15, 25, 13, 1},
    {"Mar", 26, 2, 5, 1, 18, 1, 2, 0, 15, 25, 13, 1},
    {"Apr", 22, 4, 14, 6, 25, 4, 2, 0, 15, 25, 15, 1},
    {"May", 7, 0, 10, 2, 2, 2, 2, 0, 13, 25, 15, 1},
};

constexpr std::string_view kJanuary = "Jan";

// The pools a new campaign starts from, whatever the month's row added, and the flak its
// reserve gains in week 1.
struct StartingPool {
    int base_type;
    int aircraft;
};
constexpr StartingPool kStartingPools[] = {
    {kBaseBf110, 13},   {kBaseDo217, 1},      {kBaseJu88, 12},    {kBaseHe219, 1},
    {kBaseBf109, 0},    {kBaseFw190, 0},      {kBaseStirling, 0}, {kBaseWellington, 5},
    {kBaseHalifax, 15}, {kBaseLancaster, 18}, {kBaseMosquito, 8}, {kBaseFortress, 0},
};
constexpr int kWeekOneFlak = 1;

int event_kind(const core::Game& game) {
    return game.Week_Events[game.Current_Event].Kind;
}

void add_german_aircraft(core::Game& game, const MonthlyRow& row) {
    auto& pool = game.Replacement_Pool;
    core::add_to_field(pool[kBaseBf110], row.bf110);
    core::add_to_field(pool[kBaseDo217], row.do217);
    core::add_to_field(pool[kBaseJu88], row.ju88);
    core::add_to_field(pool[kBaseBf109], row.bf109);
    core::add_to_field(pool[kBaseFw190], row.fw190);
    const int research = game.Research_Level[core::kHe219Research];
    switch (game.He219_Availability) {
        case core::kLevelHistorical:
            core::add_to_field(pool[kBaseHe219], row.he219 + research);
            break;
        case core::kAvailabilityEarly:
            core::add_to_field(pool[kBaseHe219], research);
            core::add_to_field(pool[kBaseJu88], -kHe219JigSwap);
            break;
        case core::kAvailabilityNone:
            pool[kBaseHe219] = 0;
            core::add_to_field(pool[kBaseJu88], kHe219JigSwap);
            break;
        default:
            break;
    }
}

void add_british_aircraft(core::Game& game, const MonthlyRow& row) {
    auto& pool = game.Replacement_Pool;
    core::add_to_field(pool[kBaseWellington], row.wellington);
    core::add_to_field(pool[kBaseHalifax], row.halifax);
    core::add_to_field(pool[kBaseLancaster], row.lancaster);
    core::add_to_field(pool[kBaseMosquito], row.mosquito);
    if (row.month != kJanuary || game.Current_Week >= kFirstFortressWeek) {
        core::add_to_field(pool[kBaseFortress], row.fortress);
    }
}

// The notice of the units listed by a mode, unless nothing is listed or nobody plays.
void show_unit_list(core::Game& game, const char* text, const std::vector<int>& listed) {
    if (game.AI_Side == core::kBothSides || listed.empty()) return;
    game.Answer_Title = core::kTitleVarnmoor;
    game.Answer_Style = 0;
    game.Answer_Text = text;
    std::vector<std::string> names;
    names.reserve(listed.size());
    for (int unit : listed) names.push_back(game.Units[unit].Name.trimmed());
    const core::QuestionState& notice = game;
    game.views().questions().unit_list_notice(notice, names);
}

void arrivals(core::Game& game) {
    std::vector<int> listed;
    for (int number : core::kUnits) {
        const core::Unit& unit = game.Units[number];
        if (unit.In_Use <= 0 || unit.Arrival_Turn != game.Current_Week) continue;
        if (unit.Side == game.Player_Side) listed.push_back(number);
        if (unit.Side == core::kGerman) Assign_Airfield(game, number);
    }
    show_unit_list(game, kArrivalsText, listed);
}

void withdrawals(core::Game& game) {
    if (game.Game_Mode == core::kModeHost) return;
    std::vector<int> listed;
    if (game.Player_Side == core::kBritish && Is_Withdrawal_Week(game.Current_Week)) {
        // One draw only: a squadron out of service, or an empty slot, means nobody leaves.
        const int drawn =
            kFirstWithdrawnSquadron - 1 + core::Roll_Apart(game, kWithdrawnSquadronChoices);
        if (core::Unit_Available(game, drawn, core::kBritish)) {
            const int departure = game.Current_Week - 1;
            game.Units[drawn].Departure_Turn = core::narrow<int16_t>(departure);
            listed.push_back(drawn);
            core::Send_Message(game, core::kKindMessage,
                               core::Unit_Withdrawal_Message(drawn, departure));
        }
    }
    show_unit_list(game, kWithdrawalsText, listed);
}

}  // namespace

const MonthlyRow* monthly_replacement_row(std::string_view month) {
    for (const MonthlyRow& row : kMonthlyRows) {
        if (row.month == month) return &row;
    }
    return nullptr;
}

void Monthly_Replacements(core::Game& game) {
    if (game.Current_Event == 0) game.Current_Event = 1;
    if (const MonthlyRow* row = monthly_replacement_row(game.Game_Month)) {
        const int kind = event_kind(game);
        if (kind != kEventGermanAircraftWithheld) add_german_aircraft(game, *row);
        core::add_to_field(game.Flak_Replacements, row->flak);
        if (kind != kEventBritishAircraftWithheld) add_british_aircraft(game, *row);
    }
    int flak = game.Flak_Replacements;
    if (game.Current_Week == 1) {
        for (const StartingPool& start : kStartingPools) {
            game.Replacement_Pool[start.base_type] = static_cast<int16_t>(start.aircraft);
        }
        flak = kWeekOneFlak;
    }
    core::add_to_field(game.Flak_Reserves, flak + game.Flak_In_Transit);
    game.Flak_Replacements = 0;
    game.Flak_In_Transit = 0;
    Set_Current_Models(game);
}

void Reinforcements(core::Game& game, int mode) {
    if (mode == kArrivals) arrivals(game);
    if (mode == kWithdrawals) withdrawals(game);
}

}  // namespace campaign
