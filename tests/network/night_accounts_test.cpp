// The accounts of the turn files of a game by e-mail: on the British computer a German turn file
// whose losses, score or German forces its own night does not bear out, and on the German
// computer a British turn file with more British forces than its week gives, is refused naming
// the record, however small the change; the real files are taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "campaign/new_aircraft.h"
#include "campaign/victory.h"
#include "core/game.h"
#include "core/records.h"
#include "core/save_game_text.h"
#include "core/target_damage.h"
#include "core/text.h"
#include "core/utilities.h"
#include "email_week_fixture.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

using NightAccounts = EmailWeek;

const std::string kChanged = "This file changes what the German night cannot change: ";

int aircraft_of(const core::Unit& unit) {
    int total = 0;
    for (int k : core::kGroups)
        total += unit.AC_Ready[k] + unit.AC_In_Repair[k] + unit.AC_Damaged[k];
    return total;
}

TEST_F(NightAccounts, AnEditTheNightDoesNotBearOutIsRefusedNamingIt) {
    core::GameState night;
    ASSERT_FALSE(core::Read_Game_File_Text(night, bytes_of(njg)).failure);
    const core::GameState& sent = british_desk.saved_state;
    // A squadron that lost aircraft in the night, and how many.
    int squadron = 0;
    int lost = 0;
    for (int u : core::kBritishUnits) {
        const int fewer = aircraft_of(sent.Units[u]) - aircraft_of(night.Units[u]);
        if (night.Units[u].In_Use > 0 && fewer > 0 &&
            night.Units[u].Total_Losses > sent.Units[u].Total_Losses) {
            squadron = u;
            lost = fewer;
            break;
        }
    }
    ASSERT_NE(squadron, 0) << "no squadron lost aircraft in the night";
    const std::string name = core::Trim(night.Units[squadron].Name.view());
    const int week = night.Current_Week;

    const struct {
        const char* name;
        std::function<void(core::GameState&)> change;
        std::string what;
    } cases[] = {
        {"a squadron given back its losses",
         [&](core::GameState& s) {
             s.Units[squadron].AC_Ready[1] =
                 static_cast<int16_t>(s.Units[squadron].AC_Ready[1] + lost);
         },
         name + "'s aircraft"},
        {"a squadron given back one aircraft",
         [&](core::GameState& s) {
             s.Units[squadron].AC_Ready[1] =
                 static_cast<int16_t>(s.Units[squadron].AC_Ready[1] + 1);
         },
         name + "'s aircraft"},
        {"a squadron's losses forgotten with its aircraft given back",
         [&](core::GameState& s) {
             s.Units[squadron].AC_Ready[1] =
                 static_cast<int16_t>(s.Units[squadron].AC_Ready[1] + lost);
             s.Units[squadron].Total_Losses = sent.Units[squadron].Total_Losses;
         },
         "the British squadrons' losses"},
        {"the campaign's losses lowered", [](core::GameState& s) { s.British_Losses -= 1; },
         "the campaign's British losses"},
        {"the week's points in its record",
         [&](core::GameState& s) {
             s.Campaign_Weeks[week].Victory_Points =
                 static_cast<int16_t>(s.Campaign_Weeks[week].Victory_Points + 900);
         },
         "the record of week " + std::to_string(week)},
        {"the week's points with a loss rate to match",
         [&](core::GameState& s) {
             s.Campaign_Weeks[week].Victory_Points =
                 static_cast<int16_t>(s.Campaign_Weeks[week].Victory_Points + 900);
             s.British_Loss_Rate = 0;
         },
         "the British loss rate"},
        {"the German bonus points raised",
         [](core::GameState& s) {
             s.German_Bonus_Points = static_cast<int16_t>(s.German_Bonus_Points + 5);
         },
         "the German bonus points"},
        {"every Gruppe given 40 aircraft",
         [](core::GameState& s) {
             for (int u : core::kGermanUnits) {
                 if (s.Units[u].In_Use > 0) {
                     s.Units[u].AC_Ready[1] = static_cast<int16_t>(s.Units[u].AC_Ready[1] + 40);
                 }
             }
         },
         "the aircraft of the Gruppen and their pools"},
        {"a German pool filled",
         [](core::GameState& s) {
             s.Replacement_Pool[9] = static_cast<int16_t>(s.Replacement_Pool[9] + 10);
         },
         "the aircraft of the Gruppen and their pools"},
        {"500 flak in reserve",
         [](core::GameState& s) { s.Flak_Reserves = static_cast<int16_t>(s.Flak_Reserves + 500); },
         "the flak reserves"},
        {"a city given flak",
         [&](core::GameState& s) {
             for (int t : core::kLocations) {
                 if (s.Targets[t].Kind == core::kKindCity) {
                     s.Targets[t].Flak_Strength =
                         static_cast<int16_t>(s.Targets[t].Flak_Strength + 1);
                     break;
                 }
             }
         },
         "the flak reserves"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = changed(njg, std::string(c.name) + ".njg", c.change);
        expect_refused(core::kBritish, file, kBritishPassword, kChanged + c.what + ".");
    }

    // The real night is taken.
    test_support::Fresh_Email_Game(british, core::kBritish);
    british_side.scripted.asked.clear();
    EXPECT_EQ(test_support::Load_Turn_File(british, njg, kBritishPassword),
              game::LoadOutcome::Loaded);
    EXPECT_TRUE(british_side.scripted.asked.empty());
}

// What the British computer knows of the night from the turn it sent and the file back.
struct Night_Of_The_File {
    core::GameState night;
    const core::GameState* sent = nullptr;

    const core::Unit& before(int u) const { return sent->Units[u]; }
    const core::Unit& after(int u) const { return night.Units[u]; }
    std::string name(int u) const { return core::Trim(night.Units[u].Name.view()); }
    bool in_service(int u) const { return core::Unit_Available(night, u, core::kBritish); }
    bool flew(int u) const { return core::kBritishRaids.contains(before(u).Assigned_Mission); }
    int lost(int u) const {
        return static_cast<int>(after(u).Total_Losses - before(u).Total_Losses);
    }
    // The first squadron in service that `pick` takes.
    template <class Pick>
    int first(Pick pick) const {
        for (int u : core::kBritishUnits) {
            if (in_service(u) && pick(u)) return u;
        }
        return 0;
    }
};

TEST_F(NightAccounts, WhatTheNightCannotDoToTheSquadronsIsRefusedNamingIt) {
    Night_Of_The_File n;
    ASSERT_FALSE(core::Read_Game_File_Text(n.night, bytes_of(njg)).failure);
    n.sent = &british_desk.saved_state;
    const int first = n.first([](int) { return true; });
    const int unflown = n.first([&](int u) { return !n.flew(u); });
    // The squadron that lost the most, and one that flew and lost none.
    int hardest = 0;
    for (int u : core::kBritishUnits) {
        if (n.in_service(u) && n.flew(u) && (hardest == 0 || n.lost(u) > n.lost(hardest))) {
            hardest = u;
        }
    }
    const int unscathed = n.first([&](int u) { return n.flew(u) && n.lost(u) == 0; });
    // Only a squadron that lost its last ready aircraft is rebuilt, and rests in the morning.
    const int not_resting = n.first([&](int u) {
        return n.after(u).AC_Ready[1] > 0 && n.before(u).Status != core::kStatusRest;
    });
    // The squadron that took the most into repair in the night.
    const int repaired = n.first([&](int u) {
        return n.flew(u) && n.after(u).AC_In_Repair[1] >= 2 &&
               n.after(u).AC_In_Repair[1] >= n.before(u).AC_In_Repair[1];
    });
    // The raid that brought back the most damaged aircraft.
    int damaged_raid = 0;
    int most_damaged = 0;
    for (int r = 1; r <= n.night.Raid_Result_Count; ++r) {
        const core::Raid_Result& result = n.night.Raid_Results[r];
        if (result.Week == n.night.Current_Week && result.British_Damaged > most_damaged) {
            damaged_raid = result.Mission;
            most_damaged = result.British_Damaged;
        }
    }
    ASSERT_NE(damaged_raid, 0);
    ASSERT_NE(unflown, 0);
    ASSERT_NE(hardest, 0);
    ASSERT_GE(n.lost(hardest), 3) << "the night's hardest-hit squadron lost too few";
    ASSERT_NE(unscathed, 0);
    ASSERT_NE(repaired, 0);
    ASSERT_NE(not_resting, 0);
    // A squadron's group 1 moved by `ready` and `repair`, its total with it.
    const auto move = [](core::Unit& u, int ready, int repair) {
        u.AC_Ready[1] = static_cast<int16_t>(u.AC_Ready[1] + ready);
        u.AC_In_Repair[1] = static_cast<int16_t>(u.AC_In_Repair[1] + repair);
        u.Total_Aircraft = static_cast<int16_t>(u.Total_Aircraft + ready + repair);
    };
    const auto units = [](core::GameState& s, const std::function<void(core::Unit&)>& change) {
        for (int u : core::kBritishUnits) {
            if (s.Units[u].In_Use > 0) change(s.Units[u]);
        }
    };
    const struct {
        const char* name;
        std::function<void(core::GameState&)> change;
        std::string what;
    } cases[] = {
        {"every squadron's morale and experience 0",
         [&](core::GameState& s) { units(s, [](core::Unit& u) { u.Morale = u.Experience = 0; }); },
         n.name(first) + "'s experience"},
        {"every squadron on Rest",
         [&](core::GameState& s) { units(s, [](core::Unit& u) { u.Status = core::kStatusRest; }); },
         n.name(not_resting) + "'s status"},
        {"every squadron's readiness 0",
         [&](core::GameState& s) { units(s, [](core::Unit& u) { u.Readiness = 0; }); },
         n.name(unflown) + "'s readiness"},
        {"a squadron that flew no raid on Rest",
         [&](core::GameState& s) { s.Units[unflown].Status = core::kStatusRest; },
         n.name(unflown) + "'s status"},
        {"a squadron that flew no raid trained",
         [&](core::GameState& s) {
             s.Units[unflown].Experience = static_cast<int16_t>(n.after(unflown).Experience + 1);
         },
         n.name(unflown) + "'s experience"},
        {"a squadron that flew no raid with its aircraft in repair made ready",
         [&](core::GameState& s) {
             core::Unit& u = s.Units[unflown];
             move(u, u.AC_In_Repair[1], -u.AC_In_Repair[1]);
         },
         n.name(unflown) + "'s aircraft"},
        {"a squadron that flew no raid with its morale raised",
         [&](core::GameState& s) {
             s.Units[unflown].Morale = static_cast<int16_t>(n.after(unflown).Morale + 1);
         },
         n.name(unflown) + "'s morale"},
        {"the squadron that lost the most with its morale as before the night",
         [&](core::GameState& s) { s.Units[hardest].Morale = n.before(hardest).Morale; },
         n.name(hardest) + "'s morale"},
        {"the squadron that lost the most with its experience as before the night",
         [&](core::GameState& s) { s.Units[hardest].Experience = n.before(hardest).Experience; },
         n.name(hardest) + "'s experience"},
        {"a squadron's damaged aircraft made ready, and one more",
         [&](core::GameState& s) {
             core::Unit& u = s.Units[repaired];
             const int back_to_ready = u.AC_In_Repair[1] - (n.before(repaired).AC_In_Repair[1] - 2);
             move(u, back_to_ready, -back_to_ready);
         },
         n.name(repaired) + "'s aircraft"},
        {"a loss moved to a squadron that flew no raid",
         [&](core::GameState& s) {
             move(s.Units[hardest], 1, 0);
             s.Units[hardest].Total_Losses -= 1;
             move(s.Units[unflown], -1, 0);
             s.Units[unflown].Total_Losses += 1;
         },
         n.name(unflown) + "'s losses"},
        {"a raid's squadron written off beyond what it lost",
         [&](core::GameState& s) {
             move(s.Units[unscathed], -2, 0);
             s.British_Losses_Today = static_cast<int16_t>(s.British_Losses_Today + 2);
         },
         n.name(unscathed) + "'s aircraft"},
        {"a raid's damaged aircraft all made ready, one of its own more in each squadron",
         [&](core::GameState& s) {
             for (int u : core::kBritishUnits) {
                 if (!n.in_service(u) || n.before(u).Assigned_Mission != damaged_raid) continue;
                 const int back_to_ready =
                     s.Units[u].AC_In_Repair[1] - (n.before(u).AC_In_Repair[1] - 1);
                 move(s.Units[u], back_to_ready, -back_to_ready);
             }
         },
         "the aircraft in repair of raid " + core::Trim(n.sent->Missions[damaged_raid].Name)},
        {"a squadron's sorties forgotten",
         [&](core::GameState& s) {
             s.Units[hardest].Total_Sorties = n.before(hardest).Total_Sorties;
         },
         n.name(hardest) + "'s sorties"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = changed(njg, std::string(c.name) + ".njg", c.change);
        expect_refused(core::kBritish, file, kBritishPassword, kChanged + c.what + ".");
    }
}

TEST_F(NightAccounts, CitiesAndAcresBeyondTheRaidsAreRefusedNamingThem) {
    core::GameState night;
    ASSERT_FALSE(core::Read_Game_File_Text(night, bytes_of(njg)).failure);
    const core::GameState& sent = british_desk.saved_state;
    const int week = night.Current_Week;
    // The city the night damaged most, and a city it did not touch.
    int bombed = 0;
    int untouched = 0;
    for (int t : core::kLocations) {
        if (night.Targets[t].Kind != core::kKindCity) continue;
        const int lost = sent.Targets[t].Intact_Acres - night.Targets[t].Intact_Acres;
        if (lost > 0 && (bombed == 0 || night.Targets[t].Status > night.Targets[bombed].Status)) {
            bombed = t;
        }
        if (lost == 0 && untouched == 0 && night.Targets[t].Intact_Acres > 1000) untouched = t;
    }
    ASSERT_NE(bombed, 0);
    ASSERT_NE(untouched, 0);
    ASSERT_GT(night.Targets[bombed].Status, 0);
    const int acres = sent.Targets[bombed].Intact_Acres - night.Targets[bombed].Intact_Acres;
    const auto city = [&](int t) { return core::Trim(night.Targets[t].Name.view()); };
    // The week's record and the points scored again to match the file's totals.
    const auto scored = [week](core::GameState& s) {
        s.Campaign_Weeks[week].Area_Destroyed = s.Area_Destroyed;
        s.Campaign_Weeks[week].Victory_Points =
            static_cast<int16_t>(campaign::Victory_Points_Of(s));
    };
    const struct {
        const char* name;
        std::function<void(core::GameState&)> change;
        std::string what;
    } cases[] = {
        {"the campaign's area destroyed 0, scored to match",
         [&](core::GameState& s) {
             s.Area_Destroyed = 0;
             scored(s);
         },
         "the campaign's area destroyed"},
        {"Berlin's tally raised, scored to match",
         [&](core::GameState& s) {
             s.Target3_Acres += 500;
             scored(s);
         },
         "the campaign's acres destroyed in " + city(3)},
        {"the directives' cities' tally raised, scored to match",
         [&](core::GameState& s) {
             s.AcresF += 500;
             scored(s);
         },
         "the campaign's acres destroyed in the directives' cities"},
        {"a city's damage halved",
         [&](core::GameState& s) {
             s.Targets[bombed].Status = static_cast<int16_t>(s.Targets[bombed].Status / 2);
         },
         "the damage to " + city(bombed)},
        {"a raid's bombs moved to another city",
         [&](core::GameState& s) {
             s.Targets[bombed] = sent.Targets[bombed];
             core::Target& other = s.Targets[untouched];
             other.Intact_Acres = static_cast<int16_t>(other.Intact_Acres - acres);
             other.Status = static_cast<int16_t>(core::Target_Damage(other));
         },
         "the damage to " + city(std::min(bombed, untouched))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = changed(njg, std::string(c.name) + ".njg", c.change);
        expect_refused(core::kBritish, file, kBritishPassword, kChanged + c.what + ".");
    }
}

TEST_F(NightAccounts, BritishForcesBeyondTheWeekAreRefusedNamingThem) {
    const fs::path raf_2 = play_british_week_two();
    const std::string kTurnChanged = "This file changes what the British turn cannot change: ";
    const struct {
        const char* name;
        std::function<void(core::GameState&)> change;
        std::string what;
    } cases[] = {
        {"every squadron given 40 aircraft",
         [](core::GameState& s) {
             for (int u : core::kBritishUnits) {
                 if (s.Units[u].In_Use > 0) {
                     s.Units[u].AC_Ready[1] = static_cast<int16_t>(s.Units[u].AC_Ready[1] + 40);
                 }
             }
         },
         "the aircraft of the squadrons and their pools"},
        {"a British pool filled",
         [](core::GameState& s) {
             s.Replacement_Pool[2] = static_cast<int16_t>(s.Replacement_Pool[2] + 10);
         },
         "the aircraft of the squadrons and their pools"},
        {"command points no week gives",
         [](core::GameState& s) {
             s.British_Command_Points = static_cast<int16_t>(s.British_Command_Points + 100);
         },
         "the British command points"},
        {"a higher command point base",
         [](core::GameState& s) {
             s.British_CP_Base = static_cast<int16_t>(s.British_CP_Base + 1);
         },
         "the British command points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = changed(raf_2, std::string(c.name) + ".raf", c.change);
        expect_refused(core::kGerman, file, kGermanPassword, kTurnChanged + c.what + ".");
    }

    test_support::Fresh_Email_Game(german, core::kGerman);
    german_side.scripted.asked.clear();
    EXPECT_EQ(test_support::Load_Turn_File(german, raf_2, kGermanPassword),
              game::LoadOutcome::Loaded);
    EXPECT_TRUE(german_side.scripted.asked.empty());
}

TEST_F(NightAccounts, WhatBritishPlanningCannotBuyIsRefusedNamingIt) {
    const fs::path raf_2 = play_british_week_two();
    core::GameState turn;
    ASSERT_FALSE(core::Read_Game_File_Text(turn, bytes_of(raf_2)).failure);
    const int week = turn.Current_Week;
    const auto name = [&](int u) { return core::Trim(turn.Units[u].Name.view()); };
    const auto in_service = [&](int u) { return core::Unit_Available(turn, u, core::kBritish); };
    const auto first = [&](const std::function<bool(int)>& pick) {
        for (int u : core::kBritishUnits) {
            if (turn.Units[u].In_Use > 0 && pick(u)) return u;
        }
        return 0;
    };
    constexpr int kLancaster = 4;
    // The aircraft types come from the data file, which a turn file does not hold.
    const auto night_fighter = [&](const core::Unit& u) {
        return german.Aircraft_Types[u.AC_Type[1]].Main_Guns > 0;
    };
    const int not_lancaster = first([&](int u) {
        return in_service(u) && turn.Units[u].AC_Type[1] != kLancaster &&
               !night_fighter(turn.Units[u]);
    });
    const int fighters =
        first([&](int u) { return in_service(u) && night_fighter(turn.Units[u]); });
    const int first_in_service = first(in_service);
    // Two squadrons of one type, the first with aircraft in repair.
    const int giver = first([&](int u) {
        return in_service(u) && turn.Units[u].AC_In_Repair[1] > 0 && turn.Units[u].AC_Ready[1] > 3;
    });
    const int taker = first([&](int u) {
        return in_service(u) && u != giver &&
               turn.Units[u].AC_Type[1] == turn.Units[giver].AC_Type[1] &&
               turn.Units[u].AC_Ready[1] + turn.Units[u].AC_In_Repair[1] <= 20;
    });
    const int later = first([&](int u) { return turn.Units[u].Arrival_Turn > week; });
    const int leaving =
        first([&](int u) { return turn.Units[u].Departure_Turn < core::kCampaignWeeks.last; });
    ASSERT_NE(not_lancaster, 0);
    ASSERT_NE(fighters, 0);
    ASSERT_NE(giver, 0);
    ASSERT_NE(taker, 0);
    ASSERT_NE(later, 0);
    ASSERT_NE(leaving, 0);
    ASSERT_LT(turn.Units[first_in_service].Experience, 100);
    ASSERT_GT(turn.Replacement_Pool[kLancaster], 1);
    const auto squadrons = [](core::GameState& s, const std::function<void(core::Unit&)>& change) {
        for (int u : core::kBritishUnits) {
            if (core::Unit_Available(s, u, core::kBritish)) change(s.Units[u]);
        }
    };
    const auto ready_all = [](core::Unit& u) {
        u.AC_Ready[1] = static_cast<int16_t>(u.AC_Ready[1] + u.AC_In_Repair[1]);
        u.AC_In_Repair[1] = 0;
    };
    const struct {
        const char* name;
        std::function<void(core::GameState&)> change;
        std::string what;
    } cases[] = {
        {"every squadron re-equipped with Lancasters without paying",
         [&](core::GameState& s) {
             squadrons(s, [&](core::Unit& u) {
                 if (u.AC_Type[1] == kLancaster || night_fighter(u)) return;
                 u.AC_Type[1] = kLancaster;
                 ready_all(u);
             });
         },
         name(not_lancaster) + "'s aircraft type"},
        {"a squadron re-equipped and paid, its aircraft from no pool",
         [&](core::GameState& s) {
             core::Unit& u = s.Units[not_lancaster];
             u.AC_Type[1] = kLancaster;
             ready_all(u);
             s.British_Command_Points = static_cast<int16_t>(s.British_Command_Points - 1);
         },
         "the British replacement pools"},
        {"a night-fighter squadron re-equipped with Lancasters",
         [&](core::GameState& s) {
             core::Unit& u = s.Units[fighters];
             u.AC_Type[1] = kLancaster;
             ready_all(u);
         },
         name(fighters) + "'s aircraft type"},
        {"a squadron re-equipped with a German type",
         [&](core::GameState& s) {
             core::Unit& u = s.Units[not_lancaster];
             u.AC_Type[1] = 31;
             ready_all(u);
         },
         name(not_lancaster) + "'s aircraft type"},
        {"every squadron's experience and morale 100",
         [&](core::GameState& s) {
             squadrons(s, [](core::Unit& u) { u.Experience = u.Morale = 100; });
         },
         name(first_in_service) + "'s experience"},
        {"a squadron's aircraft in repair made ready without a refit",
         [&](core::GameState& s) { ready_all(s.Units[giver]); }, name(giver) + "'s aircraft"},
        {"British research +2",
         [](core::GameState& s) {
             for (int c = 1; c <= 4; ++c) {
                 s.Research_Level[c] = static_cast<int16_t>(s.Research_Level[c] + 2);
             }
         },
         "the research of category 1"},
        {"later squadrons brought in now",
         [&](core::GameState& s) {
             int brought = 0;
             for (int u : core::kBritishUnits) {
                 if (s.Units[u].In_Use > 0 && s.Units[u].Arrival_Turn > week && brought < 20) {
                     s.Units[u].Arrival_Turn = static_cast<int16_t>(week);
                     ++brought;
                 }
             }
         },
         name(later) + "'s arrival"},
        {"every departure cancelled",
         [](core::GameState& s) {
             for (int u : core::kBritishUnits) {
                 if (s.Units[u].In_Use > 0) {
                     s.Units[u].Departure_Turn = static_cast<int16_t>(core::kCampaignWeeks.last);
                 }
             }
         },
         name(leaving) + "'s departure"},
        {"aircraft moved between squadrons",
         [&](core::GameState& s) {
             s.Units[giver].AC_Ready[1] = static_cast<int16_t>(s.Units[giver].AC_Ready[1] - 3);
             s.Units[giver].Total_Aircraft =
                 static_cast<int16_t>(s.Units[giver].Total_Aircraft - 3);
             s.Units[taker].AC_Ready[1] = static_cast<int16_t>(s.Units[taker].AC_Ready[1] + 3);
             s.Units[taker].Total_Aircraft =
                 static_cast<int16_t>(s.Units[taker].Total_Aircraft + 3);
         },
         name(giver) + "'s aircraft"},
    };
    const std::string kTurnChanged = "This file changes what the British turn cannot change: ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = changed(raf_2, std::string(c.name) + ".raf", c.change);
        expect_refused(core::kGerman, file, kGermanPassword, kTurnChanged + c.what + ".");
    }
}

TEST_F(NightAccounts, WhatGermanPlanningCannotBuyIsRefusedNamingIt) {
    core::GameState night;
    ASSERT_FALSE(core::Read_Game_File_Text(night, bytes_of(njg)).failure);
    // A twin-engine Gruppe in service and a model of it from the campaign's last weeks.
    int gruppe = 0;
    for (int u : core::kGermanUnits) {
        if (core::Unit_Available(night, u, core::kGerman) && !core::Has_SingleEngine(night, u)) {
            gruppe = u;
            break;
        }
    }
    ASSERT_NE(gruppe, 0);
    const std::string staffel =
        "the aircraft type of the Gruppe " + core::Trim(night.Units[gruppe].Name.view());
    const auto issued = campaign::Current_Models_For_Week(night.Current_Week);
    const auto last = campaign::Current_Models_For_Week(core::kCampaignWeeks.last);
    // The Ju 88 model of the last weeks is not issued yet; the week's Bf 110 is.
    ASSERT_NE(last[2], issued[2]);
    const int other_issued = night.Units[gruppe].AC_Type[1] == issued[1] ? issued[2] : issued[1];
    const struct {
        const char* name;
        std::function<void(core::GameState&)> change;
        std::string what;
    } cases[] = {
        {"German research raised",
         [](core::GameState& s) {
             s.Research_Level[6] = static_cast<int16_t>(s.Research_Level[6] + 1);
         },
         "the research of category 6"},
        {"German research paid for beyond the week's two points",
         [](core::GameState& s) {
             s.Research_Level[5] = static_cast<int16_t>(s.Research_Level[5] + 1);
             s.Research_Level[6] = static_cast<int16_t>(s.Research_Level[6] + 1);
             s.Research_Level[7] = static_cast<int16_t>(s.Research_Level[7] + 1);
             s.German_RD_Investment = static_cast<int16_t>(s.German_RD_Investment + 3);
             s.German_Command_Points = static_cast<int16_t>(s.German_Command_Points - 3);
         },
         "the research of category 5"},
        {"a Staffel given a model not issued yet",
         [&](core::GameState& s) { s.Units[gruppe].AC_Type[1] = static_cast<int16_t>(last[2]); },
         staffel},
        {"a Staffel re-equipped without paying",
         [&](core::GameState& s) {
             s.Units[gruppe].AC_Type[1] = static_cast<int16_t>(other_issued);
         },
         staffel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = changed(njg, std::string(c.name) + ".njg", c.change);
        expect_refused(core::kBritish, file, kBritishPassword, kChanged + c.what + ".");
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
