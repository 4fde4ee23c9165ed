#include "platform/files/text_file.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace platform::files {
namespace {
namespace fs = std::filesystem;

size_t entries_in(const fs::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
    return n;
}

class AtomicWrite : public ::testing::Test {
protected:
    varnmoor_test::TempFolder dir;
    fs::path target = dir.path() / "AutoSave1.btl";
};

TEST_F(AtomicWrite, WritesAndReplacesBytesExactly) {
    const std::string first("line\r\n\0\xA6\xFF", 9);
    ASSERT_TRUE(write_file_atomic(target, first));
    EXPECT_EQ(read_file(target), first);
    ASSERT_TRUE(write_file_atomic(target, "short"));
    EXPECT_EQ(read_file(target), "short");
    EXPECT_EQ(entries_in(dir.path()), 1u);  // no temporary file left behind
}

TEST_F(AtomicWrite, FailedWriteLeavesTheOldFileAndNoTemporary) {
    ASSERT_TRUE(write_file_atomic(target, "old game"));
    bool ok = write_file_atomic(target, [](std::ostream& out) {
        out << "half a new ga";
        return false;  // the writer gave up part way
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(read_file(target), "old game");
    EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST_F(AtomicWrite, BrokenStreamCountsAsFailure) {
    ASSERT_TRUE(write_file_atomic(target, "old game"));
    bool ok = write_file_atomic(target, [](std::ostream& out) {
        out << "new";
        out.setstate(std::ios::badbit);
        return true;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(read_file(target), "old game");
    EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST_F(AtomicWrite, ThrowingWriterLeavesNoTemporary) {
    ASSERT_TRUE(write_file_atomic(target, "old game"));
    EXPECT_THROW(write_file_atomic(target,
                                   [](std::ostream& out) -> bool {
                                       out << "x";
                                       throw std::runtime_error("disk full");
                                   }),
                 std::runtime_error);
    EXPECT_EQ(read_file(target), "old game");
    EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST_F(AtomicWrite, FailsInAMissingFolderAndWhenTheTargetIsAFolder) {
    EXPECT_FALSE(write_file_atomic(dir.path() / "no such folder" / "x.btl", "data"));
    fs::create_directories(dir.path() / "Saved Games" / "inside");
    EXPECT_FALSE(write_file_atomic(dir.path() / "Saved Games", "data"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "Saved Games" / "inside"));
    EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST(ReadFile, MissingFileGivesNothingAndEmptyFileGivesEmptyText) {
    varnmoor_test::TempFolder dir;
    EXPECT_EQ(read_file(dir.path() / "missing"), std::nullopt);
    EXPECT_EQ(read_file(dir.write("empty", "")), std::string());
}

}  // namespace
}  // namespace platform::files
