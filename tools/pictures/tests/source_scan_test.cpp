// Fails when the game's code asks for a picture the manifest does not list.
//
// Checked forms: resource(123) / resource(123, w, h) / load_resource(123) / LoadResPicture(123 /
// load_res_picture(123, constants named like faces or pictures (kOKFace = 104,
// kBackgroundPicture = 608) and a window's table of faces, a constant named k...Faces whose
// initializer holds only picture numbers, 0 for none (kAnswerFaces[] = {{104, 105}, ...},
// kCloseBoxFaces{364, 365}; comments in it are skipped) for numbered bitmaps,
// named("NAME") for named pictures, and string literals holding
// "\\icons\\file.ext" for picture files. Numbers computed at run time (457 + Moon_Phase) are
// not seen; the manifest lists those ranges whole.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "manifest.h"

namespace pictures {
namespace {

const std::filesystem::path kContent = VARNMOOR_CONTENT_DIR;

struct Uses {
    std::set<int> numbers;
    std::set<std::string> names;  // lower case
    std::set<std::string> files;  // lower case, backslashes
};

Uses uses_in(const std::string& text) {
    static const std::regex kNumbered(
        R"(\b(?:resource|load_resource|LoadResPicture|load_res_picture)\s*\(\s*(\d+)\b)");
    static const std::regex kConstant(R"(\bk[A-Za-z0-9_]*(?:Face|Picture|Bitmap)\s*=\s*(\d+)\b)");
    static const std::regex kNamed(R"(\bnamed\s*\(\s*"([A-Za-z0-9_]+)\")");
    static const std::regex kFaceTable(R"(\bk[A-Za-z0-9_]*Faces\s*(?:\[[^\]]*\])?\s*=?\s*\{)");
    static const std::regex kComment(R"(//[^\n]*)");
    static const std::regex kNumber(R"(\b\d+\b)");
    static const std::regex kFile(R"re("((?:\\\\)?icons\\\\[^"\\]+\.(?:ico|bmp|cur))")re",
                                  std::regex::icase);
    Uses u;
    auto lower = [](std::string s) {
        for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (std::sregex_iterator it(text.begin(), text.end(), kNumbered), end; it != end; ++it)
        u.numbers.insert(std::stoi((*it)[1]));
    for (std::sregex_iterator it(text.begin(), text.end(), kConstant), end; it != end; ++it)
        u.numbers.insert(std::stoi((*it)[1]));
    for (std::sregex_iterator it(text.begin(), text.end(), kFaceTable), end; it != end; ++it) {
        // The initializer runs to the brace that closes the one the match ends on.
        const size_t open = size_t(it->position(0) + it->length(0)) - 1;
        size_t close = open;
        for (int depth = 0; close < text.size(); ++close) {
            if (text[close] == '{') ++depth;
            if (text[close] == '}' && --depth == 0) break;
        }
        const std::string body =
            std::regex_replace(text.substr(open, close - open), kComment, std::string());
        for (std::sregex_iterator n(body.begin(), body.end(), kNumber), none; n != none; ++n) {
            if (const int number = std::stoi(n->str()); number != 0) u.numbers.insert(number);
        }
    }
    for (std::sregex_iterator it(text.begin(), text.end(), kNamed), end; it != end; ++it)
        u.names.insert(lower((*it)[1]));
    for (std::sregex_iterator it(text.begin(), text.end(), kFile), end; it != end; ++it) {
        std::string f = lower((*it)[1]);
        std::string path;
        // The literal's escaped backslashes become single ones, and a leading one is added.
        for (size_t i = 0; i < f.size(); ++i) {
            if (f[i] == '\\' && i + 1 < f.size() && f[i + 1] == '\\') ++i;
            path += f[i];
        }
        if (path.front() != '\\') path = "\\" + path;
        u.files.insert(path);
    }
    return u;
}

TEST(SourceScan, PatternsSeeTheCallsTheyShould) {
    Uses u = uses_in(
        "pictures.resource(364); store.resource( 1131, 107, 142); LoadResPicture(126, "
        "vbResBitmap)\n"
        "store.named(\"QRV_SKIN\"); path(\"\\\\icons\\\\qrvMouse6.ico\"); "
        "f(\"icons\\\\City5.bmp\");\n"
        "resources(12); my_resource(13); named(kName);\n"
        "imgExit.load_resource(633); constexpr int kOKFace = 104, kCancelFace = 106;\n"
        "static constexpr int kBackgroundPicture = 608; constexpr int kTitlePictureMs = 5000;\n"
        "static constexpr ButtonFaces kAnswerFaces[] = {{106, 107}, {100, 101}};\n"
        "inline constexpr ButtonFaces kCloseBoxFaces{364, 365};\n"
        "constexpr struct {\n ButtonFaces sides[3]; int symbol;\n} kMenuFaces{\n"
        "    {{0, 0}, {587, 588}},  // 1 British, 2 German\n    583,\n};\n"
        "load(kAnswerFaces[2].normal); use(kMenuFaces.sides[1]); kTableFaces = other;");
    EXPECT_EQ(u.numbers, (std::set<int>{100, 101, 104, 106, 107, 126, 364, 365, 583, 587, 588, 608,
                                        633, 1131}));
    EXPECT_EQ(u.names, (std::set<std::string>{"qrv_skin"}));
    EXPECT_EQ(u.files, (std::set<std::string>{"\\icons\\qrvmouse6.ico", "\\icons\\city5.bmp"}));
}

TEST(SourceScan, EveryPictureTheCodeAsksForIsInTheManifest) {
    std::set<int> numbers;
    std::set<std::string> names, files;
    for (const auto& e : read_manifest(kContent / "pictures" / "manifest.txt")) {
        std::string key = e.picture;
        for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (e.kind == PictureKind::Numbered)
            numbers.insert(e.number);
        else if (e.kind == PictureKind::Named)
            names.insert(key);
        else
            files.insert(key);
    }
    int scanned = 0;
    size_t numbers_seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VARNMOOR_SOURCE_DIR)) {
        auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        // The resource store's own code names pictures only in comments and examples.
        if (entry.path().parent_path().filename() == "resources") continue;
        std::ifstream in(entry.path());
        std::stringstream ss;
        ss << in.rdbuf();
        Uses u = uses_in(ss.str());
        ++scanned;
        numbers_seen += u.numbers.size();
        for (int n : u.numbers)
            EXPECT_TRUE(numbers.count(n)) << entry.path() << " uses bitmap " << n;
        for (const auto& n : u.names) EXPECT_TRUE(names.count(n)) << entry.path() << " uses " << n;
        for (const auto& f : u.files) EXPECT_TRUE(files.count(f)) << entry.path() << " opens " << f;
    }
    EXPECT_GT(scanned, 0);
    // The windows name dozens of faces; a pattern that matches none of them checks nothing.
    EXPECT_GT(numbers_seen, 20u);
}

}  // namespace
}  // namespace pictures
