// The painters: one function per kind of picture, each returning a picture of the asked size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art_context.h"
#include "buttons.h"
#include "manifest.h"
#include "paint_util.h"

namespace pictures {

// Draws any manifest entry by its art field; throws std::runtime_error for an unknown art.
Bitmap paint_picture(const PictureEntry& e, ArtContext& ctx);

// Emblems and markings.
Bitmap banner(FontCache& fonts, bool brit, int w, int h, std::string_view caption);
Bitmap gruppe_emblem(bool single_engine, int w, int h);
Bitmap gruppe_badge(FontCache& fonts, bool single_engine, int w, int h, std::string_view caption);
Bitmap command_crest(FontCache& fonts, int w, int h, std::string_view caption);
Bitmap squadron_insignia(FontCache& fonts, int unit, std::string_view name, int w, int h);
Bitmap side_emblem(bool brit, int w, int h);
Bitmap window_icon(bool brit, int w, int h);

// Set-up screen buttons.
Bitmap big_button(FontCache& fonts, bool brit, bool load, FaceState state, int w, int h,
                  std::string_view caption);
Bitmap side_button(FontCache& fonts, bool brit, FaceState state, int w, int h,
                   std::string_view caption);

// Aircraft.
Bitmap aircraft_picture(const TableRow& type, int w, int h);
Bitmap plane_picture(bool brit, int w, int h);

// Map icons, pointers and effects.
Bitmap city_icon(int variant, bool large, int w, int h);
Bitmap airfield_icon(int variant, int w, int h);
Bitmap mission_icon(std::string_view kind, int w, int h);
Bitmap sortie_icon(bool single_engine, int w, int h);
Bitmap cursor_icon(std::string_view kind, int w, int h);
Bitmap explosion_frame(int frame, int w, int h);
Bitmap uk_base(int w, int h);
// A planned route's marker: a waypoint, or the target.
Bitmap route_marker(bool target, int w, int h);
Bitmap chart_marker(bool projected, int w, int h);
Bitmap weather_icon(std::string_view kind, int w, int h);

// Backgrounds and panels.
Bitmap skin(FontCache& fonts, int w, int h);
Bitmap background(FontCache& fonts, std::string_view which, int w, int h, std::string_view caption);
Bitmap texture(int w, int h);
Bitmap closing_picture(FontCache& fonts, int w, int h, std::string_view caption);
Bitmap victory_picture(FontCache& fonts, int level, int w, int h);
// Where a victory picture's parts stand: the two markings at the beam's ends, the winner's large
// and raised, and the winner's stars (one per step of the victory's size) along the top.
struct Victory_Layout {
    Rect cross, roundel;
    std::vector<Rect> stars;
};
Victory_Layout victory_layout(int level, int w, int h);
// The campaign chart's victory bands, in chart pixels from the lowest level to the highest: each
// level's area between the lines of its bounds in points a week, and where its name stands.
struct Chart_Band {
    std::string name;
    std::vector<Point> area;
    Point label;
};
std::vector<Chart_Band> chart_bands();
Bitmap research_box(FontCache& fonts, bool brit, int w, int h);
Bitmap planning_menu(FontCache& fonts, bool brit, int w, int h);
Bitmap tab_strip(FontCache& fonts, int raised, int w, int h);

}  // namespace pictures
