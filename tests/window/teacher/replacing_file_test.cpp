// The file that takes another's place, in this process: both kinds of
// temporary file (the unnamed one where the file system has it, the named
// one where it has not), a kill at each signal in the middle of a write, and
// what may change at the name between the opening and the commit.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/append_only.h"
#include "support/run_program.h"
#include "window/teacher/replacing_file.h"

namespace tribulo {
namespace {

namespace fs = std::filesystem;
using Temporary = ReplacingFile::Temporary;

}  // namespace

// Named in the test's names, not as bytes.
void PrintTo(ReplacingFile::Temporary t, std::ostream* out) {
    *out << (t == ReplacingFile::Temporary::Unnamed ? "unnamed" : "named");
}

namespace {

void Write(const ReplacingFile& file, const std::string& text) {
    ASSERT_EQ(::write(file.descriptor(), text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

class ReplacingFileTest : public ::testing::TestWithParam<Temporary> {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tribulo-replace-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::ofstream(Path()) << "old";
    }
    void TearDown() override {
        testing::SetAppendOnly(folder_, false);
        fs::remove_all(folder_);
    }

    std::string Path() const { return (folder_ / "fiche.pdf").string(); }

    // What the folder holds besides the file itself: a stray temporary file.
    std::vector<std::string> Strays() const {
        std::vector<std::string> strays;
        for (const auto& e : fs::directory_iterator(folder_)) {
            if (e.path().filename() != "fiche.pdf") strays.push_back(e.path().filename().string());
        }
        return strays;
    }

    fs::path folder_;
};

TEST_P(ReplacingFileTest, theNewContentTakesThePlaceWholeAndKeepsTheMode) {
    ::chmod(Path().c_str(), 0604);
    {
        ReplacingFile file(Path(), GetParam());
        ASSERT_FALSE(file.fault());
        Write(file, "new");
        EXPECT_EQ(testing::ReadFile(Path()), "old") << "nothing shows before the commit";
        EXPECT_EQ(file.Commit(), std::nullopt);
    }
    EXPECT_EQ(testing::ReadFile(Path()), "new");
    struct stat st {};
    ASSERT_EQ(::stat(Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(Strays(), std::vector<std::string>{});
}

// While it is written, the new file is its owner's alone, whatever mode it
// will have: a half-written answer key is no one else's to read. It gets
// its final mode at the commit: the replaced file's, or a new file's usual
// one, 0666 less the umask.
TEST_P(ReplacingFileTest, theFileBeingWrittenIsItsOwnersAloneUntilTheCommit) {
    struct Case {
        const char* what;
        int oldMode;  // -1: no file there before
        mode_t umask;
        mode_t final;
    };
    const Case cases[] = {
        {"replacing a file only its owner reads", 0600, 022, 0600},
        {"replacing a file others read", 0644, 077, 0644},
        {"replacing a file with odd bits", 0751, 022, 0751},
        {"a new file", -1, 022, 0644},
        {"a new file under a strict umask", -1, 027, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Path());
        if (c.oldMode >= 0) {
            std::ofstream(Path()) << "old";
            ::chmod(Path().c_str(), static_cast<mode_t>(c.oldMode));
        }
        const mode_t usual = ::umask(c.umask);
        {
            ReplacingFile file(Path(), GetParam());
            ASSERT_FALSE(file.fault());
            Write(file, "half");
            struct stat writing {};
            ASSERT_EQ(::fstat(file.descriptor(), &writing), 0);
            EXPECT_EQ(writing.st_mode & 07777, 0600u);
            // The named file, the one others could open, is the same.
            for (const std::string& stray : Strays()) {
                ASSERT_EQ(::stat((folder_ / stray).c_str(), &writing), 0);
                EXPECT_EQ(writing.st_mode & 07777, 0600u) << stray;
            }
            EXPECT_EQ(file.Commit(), std::nullopt);
        }
        ::umask(usual);
        struct stat done {};
        ASSERT_EQ(::stat(Path().c_str(), &done), 0);
        EXPECT_EQ(done.st_mode & 07777, c.final);
        EXPECT_EQ(testing::ReadFile(Path()), "half");
        EXPECT_EQ(Strays(), std::vector<std::string>{});
    }
}

// A folder where files can be added but not removed (append-only): the
// commit cannot rename over the old file, nor remove its temporary file,
// and the fault names the one left.
TEST_P(ReplacingFileTest, aTemporaryFileTheFolderKeepsIsNamedByTheFault) {
    ReplacingFile file(Path(), GetParam());
    ASSERT_FALSE(file.fault());
    Write(file, "new");
    if (!testing::SetAppendOnly(folder_, true)) {
        GTEST_SKIP() << "no append-only folders here: " << std::strerror(errno);
    }
    const std::optional<FileFault> fault = file.Commit();
    const std::vector<std::string> strays = Strays();
    testing::SetAppendOnly(folder_, false);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->error, EPERM);
    EXPECT_EQ(testing::ReadFile(Path()), "old");
    ASSERT_EQ(strays.size(), 1u);
    EXPECT_EQ(fault->leftBehind, (folder_ / strays[0]).string());
}

TEST_P(ReplacingFileTest, aFileNeverCommittedLeavesTheOldOneAndNothingElse) {
    {
        ReplacingFile file(Path(), GetParam());
        Write(file, "half");
    }
    EXPECT_EQ(testing::ReadFile(Path()), "old");
    EXPECT_EQ(Strays(), std::vector<std::string>{});
}

// Something put at the name after the opening is refused at the commit as
// it would have been at the opening, and left as it is.
TEST_P(ReplacingFileTest, whatAppearsAtTheNameMeanwhileIsRefusedAtTheCommit) {
    struct Case {
        const char* what;
        void (*put)(const std::string& path, const fs::path& folder);
        FileFault::Kind fault;
    };
    const Case cases[] = {
        {"a link to another file",
         [](const std::string& path, const fs::path& folder) {
             std::ofstream(folder / "other") << "other";
             fs::create_symlink(folder / "other", path);
         },
         FileFault::Kind::SymbolicLink},
        {"a pipe", [](const std::string& path, const fs::path&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         FileFault::Kind::NotRegularFile},
        {"a folder", [](const std::string& path, const fs::path&) { fs::create_directory(path); },
         FileFault::Kind::NotRegularFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Path());
        fs::remove_all(folder_ / "other");
        ReplacingFile file(Path(), GetParam());
        ASSERT_FALSE(file.fault());
        Write(file, "new");
        c.put(Path(), folder_);
        const fs::file_status before = fs::symlink_status(Path());
        const std::optional<FileFault> fault = file.Commit();
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->kind, c.fault);
        EXPECT_EQ(fs::symlink_status(Path()).type(), before.type());
        if (c.fault == FileFault::Kind::SymbolicLink) {
            EXPECT_EQ(testing::ReadFile((folder_ / "other").string()), "other");
        }
    }
}

// A child writes, says so through a pipe and waits; the signal kills it in
// the middle of the write. It dies of that signal, and the folder holds the
// old file alone.
TEST_P(ReplacingFileTest, aKillInTheMiddleLeavesTheOldFileAndNothingElse) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            ReplacingFile file(Path(), GetParam());
            const std::string half(1 << 16, 'x');
            if (file.fault() || ::write(file.descriptor(), half.data(), half.size()) < 0) ::_exit(3);
            [[maybe_unused]] const ssize_t said = ::write(ready[1], "w", 1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        if (GetParam() == Temporary::Named) {
            EXPECT_EQ(Strays().size(), 1u) << "the write under way shows";
        }
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_EQ(testing::ReadFile(Path()), "old");
        EXPECT_EQ(Strays(), std::vector<std::string>{});
    }
}

// A signal its caller ignores (nohup) stays ignored: the write goes on.
TEST_P(ReplacingFileTest, anIgnoredHangupStaysIgnored) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGHUP, SIG_IGN);
        ReplacingFile file(Path(), GetParam());
        ::raise(SIGHUP);
        if (file.fault() || ::write(file.descriptor(), "new", 3) != 3 || file.Commit()) ::_exit(3);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(testing::ReadFile(Path()), "new");
}

INSTANTIATE_TEST_SUITE_P(BothTemporaries, ReplacingFileTest,
                         ::testing::Values(Temporary::Unnamed, Temporary::Named),
                         [](const auto& info) {
                             return info.param == Temporary::Unnamed ? "unnamed" : "named";
                         });

}  // namespace
}  // namespace tribulo
