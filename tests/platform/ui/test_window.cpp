#include "test_window.h"

#include <unistd.h>
#include <fstream>
#include <memory>
#include <numbers>
#include <system_error>

#include "platform/render/canvas.h"

namespace platform::ui::testing {

namespace fs = std::filesystem;
using render::rgb;

namespace {
namespace VARNMOOR_UNITY_ID {

constexpr render::Color kFace = rgb(192, 192, 192);
constexpr render::Color kTitle = rgb(0x6B, 0x63, 0x4A);  // the British side's title bar
constexpr render::Color kNight = rgb(16, 24, 48);
constexpr render::Color kCopper = rgb(184, 115, 51);

// Badges drawn by code so the test needs no picture files: a roundel and a cross.
Picture roundel() {
    auto b = std::make_shared<render::Bitmap>(32, 32, render::kTransparent);
    render::Canvas c(*b);
    c.fill_circle(15.5, 15.5, 15.5, rgb(0, 36, 125));
    c.fill_circle(15.5, 15.5, 10.5, render::kWhite);
    c.fill_circle(15.5, 15.5, 5.5, rgb(200, 16, 46));
    return make_picture(std::move(*b));
}

Picture cross() {
    auto b = std::make_shared<render::Bitmap>(32, 32, render::kTransparent);
    render::Canvas c(*b);
    c.fill_rect({11, 2, 10, 28}, render::kWhite);
    c.fill_rect({2, 11, 28, 10}, render::kWhite);
    c.fill_rect({13, 4, 6, 24}, render::kBlack);
    c.fill_rect({4, 13, 24, 6}, render::kBlack);
    return make_picture(std::move(*b));
}

void section(Label& l, int x, int y, int w, const char* caption) {
    l.Move(x, y, w, 16);
    l.Caption(caption);
    l.FontBold(true);
    l.BackStyle(0);
}

void caption(Label& l, int x, int y, int w, const char* text) {
    l.Move(x, y, w, 16);
    l.Caption(text);
    l.BackStyle(0);
}

void write_file(const fs::path& p) {
    std::ofstream(p) << "x\n";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
// The helpers above are named inside a namespace of this file's own, so that the batch this file
// is compiled in cannot meet them; the rest of the file uses them as its own.
using namespace VARNMOOR_UNITY_ID;

TestWindow::TestWindow(Application& app) : Form(app, "frmWidgets") {
    Move(0, 0, 1024 * kTwipsPerPixel, 768 * kTwipsPerPixel);
    Caption("Widgets");
    BackColor(kFace);

    lblTitle.Move(0, 0, 1024, 24);
    lblTitle.Caption(" Varnmoor - every control of the window system");
    lblTitle.BackColor(kTitle);
    lblTitle.ForeColor(render::kWhite);
    lblTitle.FontSize(10);
    lblTitle.FontBold(true);

    // Column one: the squadron list with its columns, the diary and the map.
    section(lblUnits, 16, 36, 320, "Squadrons");
    lstUnits.Move(16, 54, 320, 150);
    lstUnits.set_tab_stops({130, 230});
    const char* units[][3] = {
        {"No. 7 Squadron", "Stirling", "16"},    {"No. 35 Squadron", "Halifax", "18"},
        {"No. 44 Squadron", "Lancaster", "20"},  {"No. 49 Squadron", "Lancaster", "19"},
        {"No. 50 Squadron", "Lancaster", "17"},  {"No. 76 Squadron", "Halifax", "21"},
        {"No. 83 Squadron", "Lancaster", "18"},  {"No. 97 Squadron", "Lancaster", "16"},
        {"No. 102 Squadron", "Halifax", "15"},   {"No. 149 Squadron", "Stirling", "14"},
        {"No. 156 Squadron", "Lancaster", "19"}, {"No. 408 Squadron", "Halifax", "16"},
    };
    int id = 1001;
    for (auto& u : units) {
        lstUnits.AddItem(std::string(u[0]) + "\t" + u[1] + "\t" + u[2]);
        lstUnits.ItemData(lstUnits.NewIndex(), id++);
    }

    section(lblDiary, 16, 216, 320, "War diary");
    txtDiary.Move(16, 234, 320, 140);
    txtDiary.Text(
        "Week 1. Weather over the North Sea poor; cloud to 12,000 feet with icing.\r\n"
        "The main force was routed north of the target and turned south over the coast, "
        "where the night-fighter boxes were thin. Pathfinders marked on time.\r\n"
        "\r\n"
        "Losses: 14 aircraft missing, 3 crashed in England on return. Damage to the target "
        "was assessed as heavy from photographs taken the next day.\r\n"
        "Week 2. Full moon: operations stood down for four nights. Training flights only.\r\n"
        "Week 3. Mining sorties in the Baltic approaches; one aircraft lost to flak.\r\n");

    picMap.Move(16, 388, 320, 200);
    picMap.BackColor(kNight);
    picMap.BorderStyle(1);
    shpTarget.Move(200, 60, 24, 24);
    shpTarget.shape(3);
    shpTarget.BorderColor(kCopper);
    shpTarget.BorderWidth(2);
    draw_map();

    // Column two: combos, text boxes, options, check boxes and buttons.
    section(lblScenario, 360, 36, 220, "Scenario");
    cboScenario.Move(360, 54, 220, 21);
    cboScenario.Style(kComboDropDownList);
    for (const char* s : {"Autumn 1943", "Winter 1943-44", "Spring 1944", "The long winter"})
        cboScenario.AddItem(s);
    cboScenario.ItemData(0, 43);
    cboScenario.ItemData(1, 44);
    cboScenario.ListIndex(1);

    section(lblLeader, 360, 86, 220, "Commander");
    cboLeader.Move(360, 104, 220, 21);
    cboLeader.Sorted(true);
    for (const char* s : {"Harland", "Ashby", "Kestrel", "Moorcroft"}) cboLeader.AddItem(s);
    cboLeader.Text("Air Marshal Ashby");

    caption(lblFileName, 360, 138, 220, "File name:");
    txtFileName.Move(360, 156, 220, 21);
    txtFileName.Text("AutoSave1");
    txtFileName.MaxLength(20);
    caption(lblPassword, 360, 188, 220, "Password:");
    txtPassW.Move(360, 206, 220, 21);
    txtPassW.PasswordChar('*');
    txtPassW.Text("lancaster");

    picSide.Move(360, 240, 220, 64);
    picSide.BackColor(kFace);
    picSide.BorderStyle(1);
    optSide[0].Move(10, 8, 180, 20);
    optSide[0].Caption("British side");
    optSide.Load(1);
    optSide[1].Move(10, 32, 180, 20);
    optSide[1].Caption("German side");
    optSide[1].Visible(true);
    optSide[0].Value(true);

    optSpeed[0].Move(600, 246, 140, 20);
    optSpeed[0].Caption("Normal speed");
    optSpeed.Load(1);
    optSpeed[1].Move(600, 270, 140, 20);
    optSpeed[1].Caption("Fast speed");
    optSpeed[1].Visible(true);
    optSpeed[1].Value(true);

    chkSound.Move(360, 318, 200, 20);
    chkSound.Value(1);
    chkVideo.Move(360, 340, 200, 20);
    chkRings.Move(360, 362, 200, 20);
    chkRings.Value(2);
    chkPause.Move(360, 384, 200, 20);
    chkPause.Value(1);
    chkPause.Enabled(false);

    cmdOK.Move(360, 420, 100, 28);
    cmdOK.Default(true);
    cmdCancel.Move(480, 420, 100, 28);
    cmdCancel.Cancel(true);

    imlBadges.ListImages().Add(roundel(), "british");
    imlBadges.ListImages().Add(cross(), "german");
    shpBadge.Move(600, 318, 44, 44);
    shpBadge.shape(4);
    shpBadge.BorderColor(kTitle);
    shpBadge.BorderWidth(2);
    shpBadge.FillStyle(0);
    shpBadge.FillColor(rgb(224, 214, 180));
    imgBadge.Move(606, 324, 32, 32);
    imgBadge.set_picture(imlBadges.ListImages(1).Picture());
    imgBadge.ZOrder(0);  // in front of the badge's frame
    linRule.set_points(360, 464, 680, 464);
    linRule.BorderColor(rgb(128, 128, 128));

    // Column three: the load dialog's lists.
    section(lblLookIn, 704, 36, 300, "Look in...");
    Drive1.Move(704, 54, 300, 21);
    Dir1.Move(704, 84, 300, 130);
    File1.Move(704, 224, 300, 150);
    File1.Pattern("*.btl;*.raf");
    lblStatus.Move(704, 388, 300, 18);
    lblStatus.BackStyle(0);
    lblStatus.Caption("Ready.");

    tmrClock.Interval(1000);
    tmrClock.Enabled(false);
    tmrClock.Timer = [this] { lblStatus.Caption("Tick " + std::to_string(++ticks)); };
}

void TestWindow::browse(const fs::path& root) {
    Drive1.set_roots({{"Saved Games", (root / "Saved Games").string()}, {"Data", root.string()}});
    Drive1.Drive((root / "Saved Games").string());
    Dir1.set_root(Drive1.Drive(), "Saved Games");
    Dir1.Path(Drive1.Drive());
    File1.Path(Dir1.Path());
}

void TestWindow::draw_map() {
    using std::numbers::pi;
    picMap.Cls();
    picMap.ForeColor(rgb(40, 56, 88));
    for (int x = 40; x < 320; x += 40) picMap.Line(x, 0, x, 200);
    for (int y = 40; y < 200; y += 40) picMap.Line(0, y, 320, y);
    picMap.FillStyle(1);
    picMap.Circle(60, 150, 40, rgb(120, 140, 90));
    picMap.Circle(60, 150, 80, rgb(120, 140, 90));
    picMap.DrawWidth(2);
    picMap.Line(60, 150, 212, 72, kCopper);
    picMap.Circle(212, 72, 30, rgb(110, 130, 170), pi / 6, 5 * pi / 6);
    picMap.Circle(212, 72, 40, rgb(110, 130, 170), 5 * pi / 3, pi / 3);
    picMap.DrawWidth(1);
    picMap.Line(8, 8, 120, 26, rgb(32, 32, 40), "BF");
    picMap.ForeColor(rgb(230, 220, 190));
    picMap.CurrentX(12);
    picMap.CurrentY(10);
    picMap.Print("Route to the target");
}

SampleFolder::SampleFolder(const std::string& tag) {
    // Unique per process and tag, so tests running side by side never share a tree.
    m_root =
        fs::temp_directory_path() / ("varnmoor-widgets-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(m_root);
    fs::path games = saved_games();
    fs::create_directories(games / "Campaign 1943" / "Archive");
    fs::create_directories(games / "by e-mail");
    for (const char* name : {"AutoSave1.btl", "AAR.btl", "Ruhr raid.BTL", "week 12.raf",
                             "Turn 3.NJG", "notes.txt", "btl", "readme"})
        write_file(games / name);
    write_file(games / "Campaign 1943" / "Week 5.btl");
    write_file(games / ".hidden.btl");
}

SampleFolder::~SampleFolder() {
    std::error_code ec;
    fs::remove_all(m_root, ec);
}

}  // namespace platform::ui::testing
