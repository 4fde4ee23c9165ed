#include "manifest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace pictures {
namespace {

const std::string kHeader = "picture|size|art|state|caption|window|shows\n";

TEST(Manifest, ReadsTheThreeKindsOfPicture) {
    auto entries = parse_manifest("# comment\n" + kHeader +
                                  "104|75x28|text-button:neutral|normal|OK|frmAnswer|OK face\n"
                                  "QRV_SKIN|1024x768|skin|-|-|frmQRV|skin\n"
                                  "\\icons\\city.bmp|20x20|city-icon:0:large|-|-|frmQRV|city\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, PictureKind::Numbered);
    EXPECT_EQ(entries[0].number, 104);
    EXPECT_EQ(entries[0].caption, "OK");
    EXPECT_EQ(entries[1].kind, PictureKind::Named);
    EXPECT_EQ(entries[1].caption, "");
    EXPECT_EQ(entries[2].kind, PictureKind::File);
    EXPECT_EQ(entries[2].width, 20);
    EXPECT_EQ((std::vector<std::string>{"city-icon", "0", "large"}), entries[2].art_parts());

    std::filesystem::path game = "/g";
    EXPECT_EQ(output_path(game, entries[0]), game / "resources" / "104.png");
    EXPECT_EQ(output_path(game, entries[1]), game / "resources" / "QRV_SKIN.png");
    EXPECT_EQ(output_path(game, entries[2]), game / "icons" / "city.bmp");
}

TEST(Manifest, RejectsBrokenRows) {
    const char* broken[] = {
        "104|75-28|text-button|normal|OK|w|s\n",                             // size without x
        "104|0x28|text-button|normal|OK|w|s\n",                              // empty size
        "104|75x28|text-button|up|OK|w|s\n",                                 // unknown state
        "104|75x28|text-button|normal|OK|w\n",                               // a cell short
        "104|75x28||normal|OK|w|s\n",                                        // no art
        "Skin Name|75x28|skin|-|-|w|s\n",                                    // blank in a name
        "\\icons\\..\\x.ico|32x32|cursor:night|-|-|w|s\n",                   // leaves the folder
        "104|75x28|a|-|-|w|s\n104|75x28|a|-|-|w|s\n",                        // listed twice
        "\\icons\\A.ico|32x32|a|-|-|w|s\n\\icons\\a.ico|32x32|a|-|-|w|s\n",  // twice, by case
    };
    for (const char* rows : broken) {
        SCOPED_TRACE(rows);
        EXPECT_THROW(parse_manifest(kHeader + rows), std::runtime_error);
    }
    EXPECT_THROW(parse_manifest("104|75x28|a|-|-|w|s\n"), std::runtime_error);  // no header
}

}  // namespace
}  // namespace pictures
