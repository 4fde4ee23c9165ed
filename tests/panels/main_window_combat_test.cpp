// An attack on a raid as the German player sees it in the real main window: the fixture night
// loaded through the set-up menu, a Gruppe sent mid-night against the Main Force raid once it
// flies, and the night run on until the combat reports show the Gruppe attacking the raid and
// the bombers it destroys or damages, with both flights' icons on the map and the clock moved on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "../support/busy_night.h"
#include "../support/window_picture.h"
#include "core/game.h"
#include "core/text.h"
#include "core/utilities.h"
#include "night_play_fixture.h"
#include "panels/logic/fighter_orders.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::clock_at_pulse;
using testing_util::kLongestNightMs;

constexpr const test_support::Fixture_Raid& kMainForce = test_support::kFixtureRaids[0];

class MainWindowCombat : public testing_util::NightPlayWindow {
protected:
    // The twin-engine Gruppe in service, with an airfield and aircraft ready, whose airfield is
    // nearest to raid `raid` now: the night fighters a player sends after a raid on the map.
    int nearest_gruppe(int raid) const { return test_support::Free_Gruppe_Nearest(game, raid); }

    // Whether `icon` shows one of the icon files `files`.
    bool shows_icon(const platform::ui::Image& icon, std::initializer_list<const char*> files) {
        for (const char* file : files) {
            if (icon.picture() == app.pictures().file(game.install_folder() / "icons" / file))
                return true;
        }
        return false;
    }

    // The combat reports as the list shows them, oldest first.
    std::vector<std::string> reports() {
        std::vector<std::string> lines;
        const platform::ui::ListBox& list = window().lstMessages;
        for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
        return lines;
    }

    // Where in `lines` the report of `attacker` attacking raid `raid` stands, and the first
    // bomber destroyed or damaged after it; -1 for either not there.
    struct Attack_Lines {
        int attack = -1;
        int loss = -1;
    };
    static Attack_Lines find_attack(const std::vector<std::string>& lines,
                                    const std::string& attacker, const std::string& raid) {
        Attack_Lines found;
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i)];
            if (line.find(attacker + " attacks Raid " + raid) != std::string::npos) {
                found.attack = i;
                found.loss = -1;
            } else if (found.attack >= 0 && found.loss < 0 &&
                       line.find("Day fighter") == std::string::npos &&
                       (line.find(" destroys a ") != std::string::npos ||
                        line.find(" damages a ") != std::string::npos ||
                        line.find(" shoots down a ") != std::string::npos)) {
                found.loss = i;
            }
        }
        return found;
    }
};

TEST_F(MainWindowCombat, TheGermanPlayersGruppeAttacksTheMainForceRaid) {
    load_fixture(core::kGerman);
    ASSERT_EQ(game.Player_Side, core::kGerman);
    frmQRV& w = window();
    start_night();

    // Until the Main Force raid has assembled and flies out.
    int64_t ran = 0;
    {
        StateOnlyRuns state_only(*this);
        while (ran < kLongestNightMs &&
               game.Missions[kMainForce.slot].Activity != core::kActivityFlying) {
            run_for(1000);
            ran += 1000;
        }
    }
    ASSERT_EQ(game.Missions[kMainForce.slot].Activity, core::kActivityFlying)
        << "pulse " << game.Current_Pulse;

    const int gruppe = nearest_gruppe(kMainForce.slot);
    ASSERT_NE(gruppe, 0) << "no Gruppe ready to send";
    const std::string name = core::Trim(game.Units[gruppe].Name.view());
    SCOPED_TRACE(name);
    const int pulse_sent = game.Current_Pulse;
    panels::Commit_Interceptors(game, gruppe, kMainForce.slot);
    ASSERT_EQ(game.Missions[gruppe].Target_Mission, kMainForce.slot);

    // The night runs on until the list holds the attack and a bomber hit in it.
    Attack_Lines seen;
    {
        StateOnlyRuns state_only(*this);
        while (ran < kLongestNightMs && game.Current_Week == 1 &&
               (seen = find_attack(reports(), name, kMainForce.name)).loss < 0) {
            run_for(250);
            ran += 250;
        }
    }
    const std::vector<std::string> listed = reports();
    ASSERT_GE(seen.attack, 0) << ::testing::PrintToString(listed);
    ASSERT_GE(seen.loss, 0) << ::testing::PrintToString(listed);
    // The attack and its losses came in the pulse just run, stamped with its clock.
    const std::string stamp = clock_at_pulse(game.Current_Pulse).substr(0, 4) + ":  ";
    EXPECT_EQ(listed[static_cast<std::size_t>(seen.attack)].rfind(stamp, 0), 0u)
        << listed[static_cast<std::size_t>(seen.attack)];
    // The newest report is selected and the list scrolled to it; the player scrolls back up
    // to the attack with the scroll bar's arrow, the losses below it.
    platform::ui::ListBox& list = w.lstMessages;
    EXPECT_EQ(list.ListIndex(), static_cast<int>(listed.size()) - 1);
    EXPECT_GE(list.TopIndex() + list.visible_rows(), static_cast<int>(listed.size()));
    for (int clicks = 0; clicks < 50 && list.TopIndex() > seen.attack; ++clicks) {
        driver.click_at(list, list.Width() - 4, 4);
        driver.run();
    }
    EXPECT_EQ(list.TopIndex(), seen.attack);
    EXPECT_LT(seen.loss, seen.attack + list.visible_rows());
    EXPECT_EQ(reports(), listed) << "reports came in while the list was scrolled";

    // The raid and the Gruppe's sortie both stand on the overview map in front.
    EXPECT_TRUE(w.imgMission2[kMainForce.slot].shown_on_screen());
    EXPECT_TRUE(icon_place(w.imgMission2[kMainForce.slot]).shown);
    EXPECT_TRUE(w.imgMission2[gruppe].shown_on_screen());
    EXPECT_TRUE(icon_place(w.imgMission2[gruppe]).shown);
    EXPECT_TRUE(icon_place(w.imgMission[kMainForce.slot]).shown);
    EXPECT_TRUE(icon_place(w.imgMission[gruppe]).shown);
    // The attacking sortie flies with its raid: both icons centred on one point.
    const auto centre = [](const platform::ui::Image& icon) {
        return std::pair{icon.Left() + icon.Width() / 2, icon.Top() + icon.Height() / 2};
    };
    EXPECT_EQ(centre(w.imgMission2[gruppe]), centre(w.imgMission2[kMainForce.slot]));
    // The raid shows the Main Force bomber under attack, selected or not; the sortie a
    // twin-engined night fighter.
    EXPECT_TRUE(shows_icon(w.imgMission2[kMainForce.slot], {"raf4e3.ico", "raf4e4.ico"}));
    EXPECT_TRUE(shows_icon(w.imgMission2[gruppe], {"te1.ico", "te2.ico"}));

    // The clock has moved on since the Gruppe was sent, and shows the pulse the night is at.
    EXPECT_GT(game.Current_Pulse, pulse_sent);
    EXPECT_EQ(w.lblTime.Caption(), clock_at_pulse(game.Current_Pulse));

    test_support::Window_Picture(app, w, "main-window-combat-german");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
