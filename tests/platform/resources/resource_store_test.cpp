#include "platform/resources/resource_store.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../../support/skip_or_fail.h"
#include "platform/resources/placeholder.h"

namespace platform::resources {
namespace {
namespace VARNMOOR_UNITY_ID {
namespace fs = std::filesystem;

// An install folder with a resources/ of its own, and the log lines the store wrote.
class ResourceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "varnmoor-res-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        install = pattern;
        fs::create_directories(install / "resources");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(install, ignored);
    }

    render::Bitmap sample(int w, int h) {
        render::Bitmap b(w, h, render::rgb(10, 20, 30));
        b.set_pixel(1, 0, render::rgb(200, 100, 50));
        return b;
    }
    void put(const std::string& file_name, const render::Bitmap& b) {
        ASSERT_TRUE(render::write_png(b, install / "resources" / file_name));
    }
    ResourceStore make_store() {
        return ResourceStore(install, [this](const std::string& line) { log.push_back(line); });
    }

    fs::path install;
    std::vector<std::string> log;
};

TEST_F(ResourceStoreTest, PresentPicturesLoadOnceAndAreShared) {
    put("103.png", sample(5, 4));
    put("qrv_skin.png", sample(3, 2));  // named pictures are matched ignoring case
    ResourceStore store = make_store();

    ui::Picture first = store.resource(103);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pixels(), sample(5, 4));
    ui::Picture skin = store.named("QRV_SKIN");
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->pixels(), sample(3, 2));

    // Once decoded the files are no longer needed: the same objects come back.
    fs::remove_all(install / "resources");
    EXPECT_EQ(store.resource(103), first);
    EXPECT_EQ(store.resource(103, 64, 64), first);  // a size hint does not resize a real picture
    EXPECT_EQ(store.named("QRV_SKIN"), skin);
    EXPECT_TRUE(log.empty());
}

TEST_F(ResourceStoreTest, MissingPictureGivesAPlaceholderAndOneLogLine) {
    struct Case {
        const char* what;
        std::function<ui::Picture(ResourceStore&)> ask;
        int width, height;
    };
    const Case cases[] = {
        {"numbered", [](ResourceStore& s) { return s.resource(999); }, 32, 32},
        {"named", [](ResourceStore& s) { return s.named("QRV_SKIN"); }, 32, 32},
        {"numbered with a size", [](ResourceStore& s) { return s.resource(5, 70, 20); }, 70, 20},
        {"name leaving the folder", [](ResourceStore& s) { return s.named("../103"); }, 32, 32},
    };
    put("103.png", sample(5, 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        ResourceStore store = make_store();
        ui::Picture first = c.ask(store);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->width(), c.width);
        EXPECT_EQ(first->height(), c.height);
        EXPECT_EQ(first->pixels().pixel(0, 0), kPlaceholderInk);
        EXPECT_EQ(c.ask(store), first);
        c.ask(store);
        EXPECT_EQ(log.size(), 1u);
    }
}

TEST_F(ResourceStoreTest, MissingPictureIsReportedOnceWhateverSizeIsAskedFor) {
    ResourceStore store = make_store();
    ui::Picture small = store.resource(42);
    ui::Picture large = store.resource(42, 100, 50);
    EXPECT_EQ(small->width(), kPlaceholderSize);
    EXPECT_EQ(large->width(), 100);
    EXPECT_EQ(log.size(), 1u);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].find("42"), std::string::npos) << log[0];
}

// The store tells which pictures it gave out as placeholders, so a test can fail on them; a
// present picture, a picture file by path and a repeated ask add nothing.
TEST_F(ResourceStoreTest, MissingListsEveryPlaceholderGivenOutOnce) {
    put("103.png", sample(5, 4));
    ResourceStore store = make_store();
    EXPECT_TRUE(store.missing().empty());
    store.resource(103);
    store.file(install / "icons" / "missing.ico");
    EXPECT_TRUE(store.missing().empty()) << "a present picture or a file is not a placeholder";
    store.resource(999);
    store.resource(999, 40, 40);
    store.named("NO_SUCH");
    store.named("../103");
    EXPECT_EQ(store.missing(), (std::set<std::string>{"#999", "NO_SUCH", "../103"}));
}

TEST_F(ResourceStoreTest, FileIsNullWhenItCannotBeReadAndSharedWhenItCan) {
    ResourceStore store = make_store();
    EXPECT_EQ(store.file(install / "icons" / "missing.ico"), nullptr);
    std::ofstream(install / "not_a_picture.png") << "hello";
    EXPECT_EQ(store.file(install / "not_a_picture.png"), nullptr);

    put("map.png", sample(6, 6));
    ui::Picture map = store.file(install / "resources" / "map.png");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->pixels(), sample(6, 6));
    EXPECT_EQ(store.file(install / "resources" / ".." / "resources" / "map.png"), map);
    EXPECT_TRUE(log.empty());  // files are the caller's business
}

TEST_F(ResourceStoreTest, PicturesAreDecodedWhenFirstDrawn) {
    put("103.png", sample(5, 4));
    ResourceStore store = make_store();
    ui::Picture picture = store.resource(103);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 5);  // the size comes from the header alone
    EXPECT_EQ(picture->height(), 4);
    EXPECT_FALSE(picture->in_memory());
    EXPECT_EQ(store.bytes_in_memory(), 0u);
    EXPECT_EQ(picture->pixels(), sample(5, 4));
    EXPECT_TRUE(picture->in_memory());
    EXPECT_EQ(store.bytes_in_memory(), 5u * 4u * 4u);
}

// After each frame the store keeps what was drawn in it and, of the rest, what was drawn last
// while it fits the budget; what it let go is read again, the same, when next drawn.
TEST_F(ResourceStoreTest, PicturesOffTheScreenAreLetGoBeyondTheBudget) {
    for (int id : {1, 2, 3}) put(std::to_string(id) + ".png", sample(10, 10));  // 400 bytes each
    ResourceStore store(install, {}, nullptr, 800);
    ui::Picture one = store.resource(1), two = store.resource(2), three = store.resource(3);
    auto draw = [&](std::initializer_list<const ui::Picture*> shown) {
        for (const ui::Picture* p : shown) (*p)->pixels();
        store.frame_shown();
    };
    auto in_memory = [&] {
        return std::vector<bool>{one->in_memory(), two->in_memory(), three->in_memory()};
    };

    draw({&one, &two, &three});
    EXPECT_EQ(in_memory(), (std::vector<bool>{true, true, true}));  // all on the screen
    draw({&one});
    EXPECT_EQ(in_memory(), (std::vector<bool>{true, true, true}));  // two and three fit
    draw({&three});
    EXPECT_EQ(in_memory(), (std::vector<bool>{true, true, true}));  // one and two fit
    draw({});
    // 1200 bytes off the screen: three was drawn last, then one; two, drawn longest ago, goes.
    EXPECT_EQ(in_memory(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(two->pixels(), sample(10, 10));
    EXPECT_EQ(store.resource(2), two);  // still the one shared picture
    store.frame_shown();                // two was drawn in this frame; one and three fit
    EXPECT_EQ(in_memory(), (std::vector<bool>{true, true, true}));
    store.frame_shown();
    EXPECT_EQ(in_memory(), (std::vector<bool>{false, true, true}));  // now one is the oldest
}

TEST_F(ResourceStoreTest, APictureThatBreaksBeforeItIsDrawnBecomesAPlaceholderOfItsSize) {
    put("103.png", sample(20, 10));
    ResourceStore store = make_store();
    ui::Picture picture = store.resource(103);
    {
        // Keep the header, spoil the rest.
        std::fstream f(install / "resources" / "103.png",
                       std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(40);
        f << std::string(20, 'x');
    }
    const render::Bitmap& pixels = picture->pixels();
    EXPECT_EQ(pixels.width(), 20);
    EXPECT_EQ(pixels.height(), 10);
    EXPECT_EQ(pixels.pixel(0, 0), kPlaceholderInk);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("#103"), std::string::npos) << log[0];
}

TEST_F(ResourceStoreTest, OnlyAPngHeaderGivesASize) {
    put("ok.png", sample(7, 3));
    std::ofstream(install / "text.png") << "hello, not a picture at all";
    std::ofstream(install / "short.png") << "\x89PNG";
    EXPECT_EQ(render::png_size(install / "resources" / "ok.png"), (render::Point{7, 3}));
    EXPECT_EQ(render::png_size(install / "text.png"), std::nullopt);
    EXPECT_EQ(render::png_size(install / "short.png"), std::nullopt);
    EXPECT_EQ(render::png_size(install / "absent.png"), std::nullopt);
}

TEST(Placeholder, IsACheckerWithABorderAndALabelWhenFontsExist) {
    render::Bitmap plain = make_placeholder(0, -3, "", nullptr);
    ASSERT_EQ(plain.width(), kPlaceholderSize);
    ASSERT_EQ(plain.height(), kPlaceholderSize);
    EXPECT_EQ(plain.pixel(0, 20), kPlaceholderInk);  // border
    EXPECT_EQ(plain.pixel(9, 1), render::kBlack);    // second square of the first row
    EXPECT_EQ(plain.pixel(9, 9), kPlaceholderInk);   // diagonal square

    render::FontCache fonts;
    if (!fonts.available()) VARNMOOR_SKIP_OR_FAIL("no font installed");
    render::Bitmap labelled = make_placeholder(64, 32, "1234", &fonts);
    bool has_white = false;
    for (int y = 0; y < labelled.height(); ++y) {
        for (int x = 0; x < labelled.width(); ++x)
            has_white |= labelled.pixel(x, y) == render::kWhite;
    }
    EXPECT_TRUE(has_white);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::resources
