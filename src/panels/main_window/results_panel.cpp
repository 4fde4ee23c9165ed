#include "panels/main_window/results_panel.h"

#include "core/game.h"
#include "panels/logic/campaign_chart.h"
#include "panels/logic/mission_results.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

namespace {

// Seven lines and the buttons under them fill the panel's 125 pixels beneath the missions' heading.
constexpr int kLineLeft = 12, kFirstLineTop = 4, kLineStep = 13, kLineHeight = 13;
constexpr int kResultsButtonTop = 98;
constexpr int kResultsButtonLefts[] = {12, 45, 212};
constexpr int kDieRollCount = 2;
constexpr int kDotRadius = 3;

render::Color colour_of(int32_t number) {
    return render::Color::from_rgb_long(number);
}

}  // namespace

ResultsPanel::ResultsPanel(ui::Form& form, ui::PictureBox& status, ui::PictureBox& chart)
    : picOpsBriefing(form.add<ui::PictureBox>(status, "picOpsBriefing")),
      lblTypeM(form.add<ui::Label>(picOpsBriefing, "lblTypeM")),
      lblTName2(form.add<ui::Label>(picOpsBriefing, "lblTName2")),
      lblTDamage(form.add<ui::Label>(picOpsBriefing, "lblTDamage")),
      lblNUnits(form.add<ui::Label>(picOpsBriefing, "lblNUnits")),
      lblFLosses(form.add<ui::Label>(picOpsBriefing, "lblFLosses")),
      lblFLossesT(form.add<ui::Label>(picOpsBriefing, "lblFLossesT")),
      lblELosses(form.add<ui::Label>(picOpsBriefing, "lblELosses")),
      imgChange(form.add_array<ui::Image>(picOpsBriefing, "imgChange", 0)),
      lblLossesNote(form.add<ui::Label>(status, "lblLossesNote")),
      lblAAR(form.add_array<ui::Label>(chart, "lblAAR", 0)),
      lblDieroll(form.add_array<ui::Label>(chart, "lblDieroll", 0)) {}

void Design_Results_Panel(frmQRV& w) {
    w.picOpsBriefing.Move(kOpsBriefingLeft, kOpsBriefingTop, kOpsBriefingWidth, kOpsBriefingHeight);
    w.picOpsBriefing.BackColor(render::kBlack);
    w.picOpsBriefing.set_picture(w.app().pictures().named("OPS_BRIEFING_BACKGROUND"));
    int top = kFirstLineTop;
    for (ui::Label* line : {&w.lblTypeM, &w.lblTName2, &w.lblTDamage, &w.lblNUnits, &w.lblFLosses,
                            &w.lblFLossesT, &w.lblELosses}) {
        label_style(*line, kInk, 8.25, line == &w.lblTypeM);
        line->Move(kLineLeft, top, kOpsBriefingWidth - 2 * kLineLeft, kLineHeight);
        top += kLineStep;
    }

    for (int i = 0; i < 3; ++i) {
        if (!w.imgChange.exists(i)) w.imgChange.Load(i);
        w.imgChange[i].Move(kResultsButtonLefts[i], kResultsButtonTop);
        w.imgChange[i].load_resource(kChangeFaces[i].disabled);
        w.imgChange[i].Enabled(false);
        w.imgChange[i].Visible(true);
    }
    // The night's total counts what the recovery wrote off after the night; the raid reports
    // and the War Diary's totals to date count what was lost in action and on landing.
    w.lblLossesNote.Move(kOpsBriefingLeft, kOpsBriefingTop + kOpsBriefingHeight + 2,
                         kOpsBriefingWidth, 12);
    label_style(w.lblLossesNote, kDimInk, 7);
    w.lblLossesNote.Alignment(2);
    w.lblLossesNote.Caption("Today's totals include the aircraft written off");
    w.lblLossesNote.Visible(false);
    w.lblFLosses.ToolTipText("This raid's aircraft lost in action and on landing");
    const char* const today =
        "Every aircraft lost tonight, with those written off after the night as beyond repair; "
        "the War Diary's RAF totals to date leave the written-off aircraft out";
    w.lblFLossesT.ToolTipText(today);
    w.lblLossesNote.ToolTipText(today);
    w.imgChange[kPreviousRaid].ToolTipText("Previous Raid");
    w.imgChange[kNextRaid].ToolTipText("Next Raid");
    w.imgChange[kWarDiaryButton].ToolTipText("War Diary");
    w.imgChange.MouseDown = [&w](int Index, int, int, float, float) {
        if (Index >= 0 && Index < 3) w.imgChange[Index].load_resource(kChangeFaces[Index].pressed);
    };
    w.imgChange.MouseUp = [&w](int Index, int, int, float, float) {
        if (Index >= 0 && Index < 3) w.imgChange[Index].load_resource(kChangeFaces[Index].normal);
    };
    w.imgChange.Click = [&w](int Index) { imgChange_Click(w.game(), Index); };

    // The tags and averages wait off the chart until a full showing places them.
    // A figure and its unit wrap onto two lines within the tag's column.
    label_style(w.lblAAR[0], render::kBlack, 7);
    w.lblAAR[0].BackStyle(1);
    w.lblAAR[0].Alignment(2);
    w.lblAAR[0].Width(kTagWidth);
    w.lblAAR[0].WordWrap(true);
    w.lblAAR[0].AutoSize(true);
    w.lblAAR[0].Move(kOffScreen, kOffScreen);
    for (int i = 1; i < kTagCount; ++i) w.lblAAR.Load(i);
    label_style(w.lblDieroll[0], render::kBlack, 8, true);
    w.lblDieroll[0].Width(28);
    w.lblDieroll[0].Height(13);
    w.lblDieroll[0].Move(kOffScreen, kOffScreen);
    w.lblDieroll[0].Visible(false);
    for (int i = 1; i < kDieRollCount; ++i) w.lblDieroll.Load(i);

    w.imgBomb[0].set_picture(w.app().pictures().named("BOMB_MARKER"));
    w.imgPBomb.set_picture(w.app().pictures().named("PROJECTED_MARKER"));
    w.imgPBomb.ToolTipText("Where the campaign ends in week 44 at its pace so far");
    // A week's marker names that week's targets when the pointer rests on it.
    w.imgBomb.MouseMove = [&w](int Index, int, int, float, float) {
        w.imgBomb[Index].ToolTipText(Week_Targets_Text(w.game(), Index));
    };
}

void Apply_Mission_Results(frmQRV& w, const core::Mission_Results_Display& report) {
    w.lblTypeM.Caption(report.lblTypeM);
    w.lblTName2.Caption(report.lblTName2);
    w.lblTDamage.Caption(report.lblTDamage);
    w.lblNUnits.Caption(report.lblNUnits);
    w.lblFLosses.Caption(report.lblFLosses);
    w.lblFLossesT.Caption(report.lblFLossesT);
    w.lblELosses.Caption(report.lblELosses);
    for (int i = 0; i < 3; ++i) {
        const core::Results_Button& button = report.imgChange[static_cast<size_t>(i)];
        w.imgChange[i].load_resource(button.face);
        w.imgChange[i].Enabled(button.enabled);
    }
    w.picOpsBriefing.Visible(true);
    w.picOpsBriefing.ZOrder(0);
    w.lblLossesNote.Visible(true);
    w.lblLossesNote.ZOrder(0);
}

void Apply_Campaign_Chart(frmQRV& w, const core::Campaign_Chart& chart) {
    ui::PictureBox& pic = w.picChart;
    pic.Cls();
    pic.DrawWidth(1);
    // The weeks the chart does not reach show nothing: an earlier game loaded after a later one
    // must not keep that game's markers and figures.
    for (int week : core::kCampaignWeeks) {
        if (w.imgBomb.exists(week)) {
            w.imgBomb[week].Move(kOffScreen, kOffScreen);
            w.imgBomb[week].Visible(false);
        }
        if (w.Label18.exists(week)) {
            w.Label18[week].Move(kOffScreen, kOffScreen);
            w.Label18[week].Visible(false);
        }
    }
    for (const core::Chart_Label& label : chart.illumination) {
        if (!w.Label18.exists(label.index)) continue;
        ui::Label& l = w.Label18[label.index];
        l.Move(label.left, label.top);
        l.Visible(true);
        l.Caption(label.caption);
        l.ZOrder(0);
    }
    for (const core::Chart_Stroke& stroke : chart.strokes) {
        if (stroke.kind == core::Chart_Stroke::Kind::Line) {
            pic.DrawWidth(stroke.width);
            pic.Line(stroke.x1, stroke.y1, stroke.x2, stroke.y2, colour_of(stroke.colour));
        } else {
            pic.DrawWidth(1);
            pic.FillColor(colour_of(stroke.colour));
            pic.FillStyle(0);
            pic.Circle(stroke.x1, stroke.y1, kDotRadius, render::kBlack);
        }
    }
    for (const core::Chart_Marker& bomb : chart.bombs) {
        if (!w.imgBomb.exists(bomb.index)) continue;
        w.imgBomb[bomb.index].Move(bomb.left, bomb.top);
        w.imgBomb[bomb.index].Visible(true);
        w.imgBomb[bomb.index].ZOrder(0);
    }
    for (const core::Chart_Label& tag : chart.tags) {
        if (!w.lblAAR.exists(tag.index)) continue;
        ui::Label& l = w.lblAAR[tag.index];
        if (tag.back_colour) l.BackColor(colour_of(*tag.back_colour));
        l.Caption(tag.caption);
        l.Move(tag.left, tag.top);
        l.Visible(true);
    }
    if (chart.projection) {
        w.imgPBomb.Move(chart.projection->left, chart.projection->top);
        w.imgPBomb.Visible(true);
        w.imgPBomb.ZOrder(0);
    } else if (chart.park_projection) {
        w.imgPBomb.Move(kOffScreen, kOffScreen);
    }
    for (const core::Chart_Label& average : chart.die_rolls) {
        ui::Label& l = w.lblDieroll[average.index];
        l.Move(average.left, average.top);
        l.Visible(true);
        l.ZOrder(0);
        l.Caption(average.caption);
    }
    for (int i = 0; i <= 3; ++i) w.lblAAR[i].ZOrder(0);
}

void Hide_Dieroll_Averages(frmQRV& w) {
    for (int i = 0; i < kDieRollCount; ++i) w.lblDieroll[i].Visible(false);
}

}  // namespace panels
