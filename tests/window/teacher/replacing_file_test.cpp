// The file that takes another's place, in this process: both kinds of
// temporary file (the unnamed one where the file system has it, the named
// one where it has not), a kill at each signal in the middle of a write, and
// what may change at the name between the opening and the commit.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    void TearDown() override { fs::remove_all(folder_); }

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
