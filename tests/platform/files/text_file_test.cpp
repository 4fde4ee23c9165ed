#include "platform/files/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace platform::files {
namespace {
namespace VARNMOOR_UNITY_ID {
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

// Looks at the file system at each sync: the file must hold every byte before its rename, and the
// folder is synced once the new file stands under its name.
class RecordingSync : public DiskSync {
public:
    RecordingSync(fs::path target, std::string bytes)
        : m_target(std::move(target)), m_bytes(std::move(bytes)) {}

    bool sync_file(int fd) const override {
        struct stat info {};
        ::fstat(fd, &info);
        const bool whole = static_cast<std::size_t>(info.st_size) == m_bytes.size();
        steps.push_back(std::string("file ") + (whole ? "whole" : "partial") + ", target " +
                        read_file(m_target).value_or("missing"));
        return DiskSync::sync_file(fd);
    }
    void sync_folder(const fs::path& folder) const override {
        steps.push_back("folder " + folder.filename().string() + ", target " +
                        read_file(m_target).value_or("missing"));
        DiskSync::sync_folder(folder);
    }

    mutable std::vector<std::string> steps;

private:
    fs::path m_target;
    std::string m_bytes;
};

TEST_F(AtomicWrite, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    ASSERT_TRUE(write_file_atomic(target, "old game"));
    const RecordingSync sync(target, "new game, longer");
    ASSERT_TRUE(write_file_atomic(target, "new game, longer", sync));
    const std::vector<std::string> expected = {
        "file whole, target old game",
        "folder " + dir.path().filename().string() + ", target new game, longer"};
    EXPECT_EQ(sync.steps, expected);
}

TEST_F(AtomicWrite, AFailedSyncKeepsTheOldFile) {
    struct FailingSync : DiskSync {
        bool sync_file(int) const override { return false; }
    };
    ASSERT_TRUE(write_file_atomic(target, "old game"));
    EXPECT_FALSE(write_file_atomic(target, "new game", FailingSync{}));
    EXPECT_EQ(read_file(target), "old game");
    EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST_F(AtomicWrite, AReadOnlyTargetIsNotReplaced) {
    ASSERT_TRUE(write_file_atomic(target, "kept game"));
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(write_file_atomic(target, "new game"));
    EXPECT_FALSE(write_file_atomic(target, [](std::ostream& out) { return bool(out << "new"); }));
    EXPECT_EQ(read_file(target), "kept game");
    EXPECT_EQ(entries_in(dir.path()), 1u);
    // Writable again, it is replaced as usual.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(write_file_atomic(target, "new game"));
    EXPECT_EQ(read_file(target), "new game");
}

// Only the temporaries of our own crashed writes go: a file of the target's extension, named as
// a write names its temporary, of a process no longer running, left for some minutes. Whatever
// else the folder holds (the home folder, when the player saves there) stays.
TEST_F(AtomicWrite, OnlyOurOwnStaleTemporariesAreRemovedOnTheNextSave) {
    // A process id far above any the system hands out stands for a crashed save.
    const std::string gone = std::to_string(2147483646);
    const std::string ours = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    const auto ten_minutes_ago = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    const auto a_minute_ago = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    enum class Kind { File, Folder, Link };
    const struct {
        std::string name;
        Kind kind;
        fs::file_time_type written;
        bool removed;
    } cases[] = {
        {"Week 3.btl.tmp" + gone, Kind::File, ten_minutes_ago, true},
        {"OLD GAME.BTL.tmp" + gone, Kind::File, ten_minutes_ago, true},
        // Another program's files, or ours of another kind.
        {"notes.txt.tmp" + gone, Kind::File, ten_minutes_ago, false},
        {"Week 3.njg.tmp" + gone, Kind::File, ten_minutes_ago, false},
        {"download.tmp" + gone, Kind::File, ten_minutes_ago, false},
        {".btl.tmp" + gone, Kind::File, ten_minutes_ago, false},
        {"Orders.btl.tmp" + gone + "x", Kind::File, ten_minutes_ago, false},
        {"notes.btl.tmp", Kind::File, ten_minutes_ago, false},
        // A write that may still be going on: its process runs, or it is recent.
        {"AAR.btl.tmp" + ours, Kind::File, ten_minutes_ago, false},
        {"AAR.btl.tmp" + parent, Kind::File, ten_minutes_ago, false},
        {"Fresh.btl.tmp" + gone, Kind::File, a_minute_ago, false},
        // Not a file.
        {"Old.btl.tmp" + gone, Kind::Folder, ten_minutes_ago, false},
        {"Link.btl.tmp" + gone, Kind::Link, ten_minutes_ago, false},
    };
    const fs::path kept = dir.write("kept.txt", "what the link names");
    for (const auto& c : cases) {
        const fs::path file = dir.path() / c.name;
        if (c.kind == Kind::Folder) {
            fs::create_directory(file);
        } else if (c.kind == Kind::Link) {
            fs::create_symlink(kept, file);
            continue;
        } else {
            dir.write(file.filename(), "left over");
        }
        fs::last_write_time(file, c.written);
    }
    const fs::path elsewhere = dir.write(fs::path("other") / ("x.btl.tmp" + gone), "left over");
    fs::last_write_time(elsewhere, ten_minutes_ago);

    ASSERT_TRUE(write_file_atomic(target, "game"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::exists(fs::symlink_status(dir.path() / c.name)), !c.removed);
    }
    EXPECT_TRUE(fs::exists(elsewhere));
    EXPECT_EQ(read_file(kept), "what the link names");
    EXPECT_EQ(read_file(target), "game");
}

// A link planted where the write puts its temporary file is not followed: the file it names
// keeps its bytes, and the write makes a new file of its own.
TEST_F(AtomicWrite, ALinkPlantedAsTheTemporaryIsNotFollowed) {
    const fs::path victim = dir.write("victim.txt", "precious");
    fs::path temp = target;
    temp += ".tmp" + std::to_string(::getpid());
    fs::create_symlink(victim, temp);
    ASSERT_TRUE(write_file_atomic(target, "game"));
    EXPECT_EQ(read_file(victim), "precious");
    EXPECT_EQ(read_file(target), "game");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
}

// A new file is the user's alone; a replaced one keeps the mode it had.
TEST_F(AtomicWrite, TheNewFileIsPrivateAndAReplacedOneKeepsItsMode) {
    const auto mode_of = [](const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        return info.st_mode & 07777;
    };
    ASSERT_TRUE(write_file_atomic(target, "first"));
    EXPECT_EQ(mode_of(target), 0600u);
    for (const mode_t mode : {0640u, 0644u, 0604u}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(write_file_atomic(target, "again"));
        EXPECT_EQ(mode_of(target), mode);
    }
}

TEST(ReadFile, ALimitRefusesLongerFilesOnly) {
    varnmoor_test::TempFolder dir;
    const fs::path file = dir.write("game.btl", std::string(1000, 'x'));
    EXPECT_EQ(read_file(file, 1000), std::string(1000, 'x'));
    EXPECT_EQ(read_file(file, 999), std::nullopt);
    EXPECT_EQ(read_file(dir.path() / "missing", 1000), std::nullopt);
    // A file that reports no size (a device) is cut off by what is read.
    EXPECT_EQ(read_file("/dev/zero", 70000), std::nullopt);
}

TEST(ReadFile, MissingFileGivesNothingAndEmptyFileGivesEmptyText) {
    varnmoor_test::TempFolder dir;
    EXPECT_EQ(read_file(dir.path() / "missing"), std::nullopt);
    EXPECT_EQ(read_file(dir.write("empty", "")), std::string());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::files
