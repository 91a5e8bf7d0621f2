// What the real program does to the file system when it writes a sheet: only
// a regular file at the very name given is replaced; links, devices, pipes,
// sockets and folders are refused and left as they were; names keep their
// bytes; a kill leaves the old file and nothing else; memory running out is
// one line; and the same sheet is the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/append_only.h"
#include "support/run_program.h"

namespace tribulo {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunProgram;

const std::string kRefused = "tribulo : impossible d'écrire « ";

class SheetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("tribulo-sheet-file-" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        folder_ = scratch_ / "folder";
        fs::create_directories(folder_);
    }
    void TearDown() override {
        testing::SetAppendOnly(folder_, false);
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(scratch_);
    }

    testing::Run Run(const std::vector<std::string>& arguments, std::vector<std::string> environment = {}) {
        environment.insert(environment.end(), {"QT_QPA_PLATFORM=no-such-platform", "LC_ALL=C.UTF-8", "LANG="});
        return RunProgram(TRIBULO_PROGRAM, arguments, environment, scratch_.string());
    }

    // The folder's entries, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string At(const char* name) const { return (folder_ / name).string(); }

    fs::path scratch_, folder_;
};

// A link is never followed, whatever it points at: the link stays, and so
// does what it points at, or the lack of it.
TEST_F(SheetFileTest, aSymbolicLinkIsRefusedAndLeftAsItWas) {
    std::ofstream(At("target.pdf")) << "old";
    struct Case {
        const char* what;
        const char* link;
        const char* to;
    };
    const Case cases[] = {
        {"a link to a file", "to-file.pdf", "target.pdf"},
        {"a dangling link", "dangling.pdf", "created-elsewhere.pdf"},
        {"a link to a link", "to-link.pdf", "to-file.pdf"},
        {"a loop of links", "loop-a.pdf", "loop-b.pdf"},
        {"the other half of the loop", "loop-b.pdf", "loop-a.pdf"},
    };
    for (const Case& c : cases) fs::create_symlink(c.to, folder_ / c.link);
    const std::vector<std::string> before = Entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testing::Run run = Run({"--fiche", At(c.link)});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, kRefused + At(c.link) + " » : c'est un lien symbolique, que tribulo ne suit pas.\n");
        EXPECT_TRUE(fs::is_symlink(folder_ / c.link));
        EXPECT_EQ(fs::read_symlink(folder_ / c.link), c.to);
    }
    EXPECT_EQ(ReadFile(At("target.pdf")), "old");
    EXPECT_EQ(Entries(), before) << "nothing created, nothing left behind";
}

// The links' own refusal in the shared folders the kernel protects: a
// sticky folder everyone may write in, the link's owner someone else.
TEST_F(SheetFileTest, aLinkLeftInASharedFolderIsRefused) {
    fs::permissions(folder_, static_cast<fs::perms>(01777));
    std::ofstream(At("system.conf")) << "precious";
    fs::create_symlink("system.conf", folder_ / "fiche.pdf");
    // Someone else's link, where this test may give it away.
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(At("fiche.pdf").c_str(), 4242, 4242), 0);
    }
    EXPECT_EQ(Run({"--fiche", At("fiche.pdf")}).status, 1);
    EXPECT_EQ(ReadFile(At("system.conf")), "precious");
    EXPECT_TRUE(fs::is_symlink(folder_ / "fiche.pdf"));
}

TEST_F(SheetFileTest, aFileThatIsNotRegularIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* what;
        const char* name;
        fs::file_type type;
    };
    std::vector<Case> cases = {
        {"a folder", "folder.pdf", fs::file_type::directory},
        {"a pipe", "pipe.pdf", fs::file_type::fifo},
        {"a socket", "socket.pdf", fs::file_type::socket},
    };
    fs::create_directory(folder_ / "folder.pdf");
    ASSERT_EQ(::mkfifo(At("pipe.pdf").c_str(), 0666), 0);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = At("socket.pdf");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A device of its own, the null device's twin, where this test may make one:
    // never the system's.
    if (::mknod(At("null.pdf").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        cases.push_back({"a device", "null.pdf", fs::file_type::character});
    }
    const std::vector<std::string> before = Entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testing::Run run = Run({"--fiche", At(c.name)});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, kRefused + At(c.name) +
                               " » : ce n'est pas un fichier ordinaire (dossier, périphérique, tube ou "
                               "socket).\n");
        EXPECT_EQ(fs::symlink_status(folder_ / c.name).type(), c.type);
    }
    EXPECT_EQ(Entries(), before);
    ::close(s);
}

// A folder the program may not write in: a read-only one, which stops
// anyone but root, and /proc, which stops root too.
TEST_F(SheetFileTest, aFolderThatCannotBeWrittenInIsStatus1AndLeftAsItWas) {
    const testing::Run proc = Run({"--fiche", "/proc/tribulo-fiche.pdf"});
    EXPECT_EQ(proc.status, 1);
    EXPECT_EQ(proc.err.rfind(kRefused + "/proc/tribulo-fiche.pdf » : ", 0), 0u) << proc.err;
    EXPECT_FALSE(fs::exists("/proc/tribulo-fiche.pdf"));

    if (::geteuid() == 0) GTEST_SKIP() << "root writes in a read-only folder: only /proc was tried";
    std::ofstream(At("fiche.pdf")) << "old";
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    const testing::Run run = Run({"--fiche", At("fiche.pdf")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, kRefused + At("fiche.pdf") + " » : Autorisation refusée.\n");
    EXPECT_EQ(ReadFile(At("fiche.pdf")), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"fiche.pdf"});
}

// The replaced file keeps its mode, and its owner and group where the
// program may set them; nothing is left beside it.
TEST_F(SheetFileTest, aReplacedFileKeepsItsModeAndOwner) {
    std::ofstream(At("fiche.pdf")) << "old";
    ::chmod(At("fiche.pdf").c_str(), 0640);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(At("fiche.pdf").c_str(), 4242, 4343), 0);
    }
    const testing::Run run = Run({"--fiche", At("fiche.pdf"), "--exercices", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(At("fiche.pdf")).rfind("%PDF-", 0), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(At("fiche.pdf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 4242u);
        EXPECT_EQ(st.st_gid, 4343u);
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"fiche.pdf"});
}

// Two names that differ in one Latin-1 byte, not UTF-8, and names with the
// sequences a lenient reader of UTF-8 would take for characters: an overlong
// "/", a surrogate, a cut sequence, a point past U+10FFFF. Each is a file of
// its own with its name's bytes, and the line that says so gives them back.
TEST_F(SheetFileTest, aNameInAnyEncodingReachesTheFileSystemUnchanged) {
    const std::vector<std::string> names = {"fiche-\xe9t\xe9.pdf", "fiche-\xe8t\xe8.pdf",
                                            "\xc0\xaf\xed\xa0\x80-\xe2\x82.pdf", "\xf4\x90\x80\x80\xff\xfe.pdf",
                                            "fiche-été-😀.pdf"};
    for (const std::string& name : names) {
        const testing::Run run = Run({"--fiche", At(name.c_str()), "--exercices", "1"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.rfind("tribulo : fiche écrite dans « " + At(name.c_str()) + " »", 0), 0u) << run.out;
    }
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(Entries(), sorted);
}

// Names whose characters show nothing, or look like others: each reaches
// the file system byte for byte, never as the name it looks like, and the
// line that names it escapes what does not show. A byte-order mark in front
// of an existing file's name makes a new file and leaves that one alone.
TEST_F(SheetFileTest, aNameWithInvisibleCharactersIsWrittenUnderExactlyThatName) {
    std::ofstream(At("notes.pdf")) << "OLD";
    std::ofstream(At("ab.pdf")) << "OLD";
    struct Case {
        std::string name;
        std::string echoed;
    };
    const Case cases[] = {
        {"\xef\xbb\xbfnotes.pdf", "\\ufeffnotes.pdf"},            // a byte-order mark in front
        {"a\xef\xbb\xbf" "b.pdf", "a\\ufeffb.pdf"},                // and inside
        {"a\xef\xbb\xbf\xef\xbb\xbf" "b.pdf", "a\\ufeff\\ufeffb.pdf"},
        {"a\xe2\x80\x8b" "b.pdf", "a\\u200bb.pdf"},                // a zero-width space
        {"a\xc2\xad" "b.pdf", "a\\xad" "b.pdf"},                       // a soft hyphen
        {"e\xcc\x81t\xc3\xa9.pdf", "e\xcc\x81t\xc3\xa9.pdf"},      // é decomposed, é composed
        {"\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x92\xbb.pdf",        // a joined emoji
         "\xf0\x9f\x91\xa9\\u200d\xf0\x9f\x92\xbb.pdf"},
        {"\xe2\x80\xae" "fdp.txt", "\\u202efdp.txt"},                  // turned around on a terminal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.echoed);
        const testing::Run run = Run({"--fiche", At(c.name.c_str()), "--exercices", "1"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.rfind("tribulo : fiche écrite dans « " + At(c.echoed.c_str()) + " »", 0), 0u) << run.out;
        EXPECT_EQ(ReadFile(At(c.name.c_str())).rfind("%PDF-", 0), 0u);
    }
    EXPECT_EQ(ReadFile(At("notes.pdf")), "OLD");
    EXPECT_EQ(ReadFile(At("ab.pdf")), "OLD");
    std::vector<std::string> expected = {"notes.pdf", "ab.pdf"};
    for (const Case& c : cases) expected.push_back(c.name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
}

// SOURCE_DATE_EPOCH dates the sheet up to the last second of the year 9999;
// a later date, or a value that is not plain digits, stops the sheet with
// one line before any file is touched.
TEST_F(SheetFileTest, aSourceDateEpochThePdfCannotHoldIsOneLineAndStatus1) {
    std::ofstream(At("fiche.pdf")) << "old";
    const testing::Run last = Run({"--fiche", At("last.pdf"), "--exercices", "1"}, {"SOURCE_DATE_EPOCH=253402300799"});
    EXPECT_EQ(last.status, 0) << last.err;
    EXPECT_NE(ReadFile(At("last.pdf")).find("/CreationDate (D:99991231235959Z)"), std::string::npos);
    for (const char* epoch : {"253402300800", "1700000000000", "", "-1", "+1700000000", "1700000000 ", "soon"}) {
        SCOPED_TRACE(epoch);
        const testing::Run run = Run({"--fiche", At("fiche.pdf")}, {std::string("SOURCE_DATE_EPOCH=") + epoch});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, std::string("tribulo : SOURCE_DATE_EPOCH : « ") + epoch +
                               " » n'est pas une date que la fiche peut porter : un nombre de secondes depuis "
                               "1970, de 0 à 253402300799 (fin de l'an 9999).\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadFile(At("fiche.pdf")), "old");
        EXPECT_EQ(Entries(), (std::vector<std::string>{"fiche.pdf", "last.pdf"}));
    }
}

// A folder where files can be added but not removed (append-only): the
// sheet cannot take the old file's place, and its temporary file cannot go
// either. The line names it, as the folder holds it.
TEST_F(SheetFileTest, aTemporaryFileTheFolderKeepsIsNamedInTheLine) {
    std::ofstream(At("fiche.pdf")) << "old";
    if (!testing::SetAppendOnly(folder_, true)) {
        GTEST_SKIP() << "no append-only folders here: " << std::strerror(errno);
    }
    const testing::Run run = Run({"--fiche", At("fiche.pdf"), "--exercices", "1"});
    std::vector<std::string> entries = Entries();
    testing::SetAppendOnly(folder_, false);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(At("fiche.pdf")), "old");
    ASSERT_EQ(entries.size(), 2u);
    const std::string left = entries[0] == "fiche.pdf" ? entries[1] : entries[0];
    EXPECT_EQ(left.rfind(".tribulo-", 0), 0u) << left;
    EXPECT_EQ(run.err, kRefused + At("fiche.pdf") + " » : Operation not permitted ; le fichier temporaire « " +
                           At(left.c_str()) +
                           " » reste dans le dossier, qui ne permet pas de le supprimer : supprimez-le quand "
                           "vous le pourrez.\n");
}

// Killed in the middle of a long sheet, by each signal a user or a session
// sends: the old file is whole, and nothing else is in the folder.
TEST_F(SheetFileTest, aKillInTheMiddleLeavesTheOldFileAndNothingElse) {
    std::ofstream(At("fiche.pdf")) << "old";
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv("QT_QPA_PLATFORM", "no-such-platform", 1);
            const std::string out = (scratch_ / "out").string();
            ::freopen(out.c_str(), "w", stdout);
            ::freopen(out.c_str(), "w", stderr);
            ::execl(TRIBULO_PROGRAM, "tribulo", "--fiche", At("fiche.pdf").c_str(), "--exercices", "20",
                    "--copies", "40", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The write is under way once the program holds a file of the
        // folder open: wait for it.
        const fs::path fds = "/proc/" + std::to_string(child) + "/fd";
        bool writing = false;
        for (int i = 0; i < 20000 && !writing; ++i) {
            std::error_code error;
            for (const auto& fd : fs::directory_iterator(fds, error)) {
                if (fs::read_symlink(fd.path(), error).string().rfind(folder_.string() + "/", 0) == 0) writing = true;
            }
            if (!writing) ::usleep(500);
        }
        EXPECT_TRUE(writing) << "the program never opened its file";
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_EQ(ReadFile(At("fiche.pdf")), "old");
        EXPECT_EQ(Entries(), std::vector<std::string>{"fiche.pdf"});
    }
}

// Memory runs out half way through a long sheet: one line, status 1, and
// nothing left behind. The sanitizers need more address space than the
// limit leaves, so only the plain build can run it.
TEST_F(SheetFileTest, outOfMemoryIsOneLineAndStatus1) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer cannot start under a limit of address space";
#endif
    std::ofstream(At("fiche.pdf")) << "old";
    const std::string command = "ulimit -v 100000; env -u DISPLAY QT_QPA_PLATFORM=no-such-platform LC_ALL=C.UTF-8 " +
                                testing::Quoted(TRIBULO_PROGRAM) + " --fiche " + testing::Quoted(At("fiche.pdf")) +
                                " --exercices 20 --copies 40 >" + testing::Quoted((scratch_ / "out").string()) +
                                " 2>" + testing::Quoted((scratch_ / "err").string());
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << "status " << raw;
    EXPECT_EQ(ReadFile((scratch_ / "err").string()),
              kRefused + At("fiche.pdf") + " » : mémoire insuffisante.\n");
    EXPECT_EQ(ReadFile((scratch_ / "out").string()), "");
    EXPECT_EQ(ReadFile(At("fiche.pdf")), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"fiche.pdf"});
}

// A write the system refuses half way, past a limit on file sizes: one
// line with the system's words, status 1, the old file whole.
TEST_F(SheetFileTest, aWriteRefusedHalfWayIsStatus1AndLeavesTheOldFile) {
    std::ofstream(At("fiche.pdf")) << "old";
    const std::string command = "ulimit -f 64; env -u DISPLAY QT_QPA_PLATFORM=no-such-platform LC_ALL=C.UTF-8 " +
                                testing::Quoted(TRIBULO_PROGRAM) + " --fiche " + testing::Quoted(At("fiche.pdf")) +
                                " --exercices 20 --copies 10 2>" + testing::Quoted((scratch_ / "err").string());
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << "status " << raw;
    EXPECT_EQ(ReadFile((scratch_ / "err").string()), kRefused + At("fiche.pdf") + " » : File too large.\n");
    EXPECT_EQ(ReadFile(At("fiche.pdf")), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"fiche.pdf"});
}

// The same options give the same bytes, in any time zone: the date is
// SOURCE_DATE_EPOCH's when it is set, and in UTC otherwise.
TEST_F(SheetFileTest, theSameSheetIsTheSameBytes) {
    const std::vector<std::string> sheet = {"--serie", "J3B3KC", "--exercices", "3", "--copies", "2"};
    auto write = [&](const char* name, std::vector<std::string> environment) {
        std::vector<std::string> arguments = sheet;
        arguments.insert(arguments.end(), {"--fiche", At(name)});
        EXPECT_EQ(Run(arguments, std::move(environment)).status, 0);
        return ReadFile(At(name));
    };
    // 1700000000 is 2023-11-14 22:13:20 UTC.
    const std::string first = write("a.pdf", {"SOURCE_DATE_EPOCH=1700000000", "TZ=UTC"});
    EXPECT_NE(first.find("/CreationDate (D:20231114221320"), std::string::npos);
    for (const char* zone : {"TZ=Europe/Paris", "TZ=America/St_Johns", "TZ=Asia/Kolkata", "TZ=UTC"}) {
        SCOPED_TRACE(zone);
        EXPECT_TRUE(write("b.pdf", {"SOURCE_DATE_EPOCH=1700000000", zone}) == first) << "the bytes differ";
    }
    // Without it, the clock's time, in UTC wherever the machine is.
    const std::string now = write("c.pdf", {"TZ=America/St_Johns"});
    const std::size_t date = now.find("/CreationDate (D:");
    ASSERT_NE(date, std::string::npos);
    EXPECT_EQ(now.substr(date + 17 + 14, 2), "Z)");
}

}  // namespace
}  // namespace tribulo
