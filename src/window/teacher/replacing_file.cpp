#include "window/teacher/replacing_file.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <utility>
#include <unistd.h>

namespace tribulo {
namespace {

// The named temporary file in progress, for the signal handlers: plain
// data, written before the name exists and cleared before it goes.
struct Unfinished {
    volatile std::sig_atomic_t armed = 0;
    int dirFd = -1;
    std::array<char, 32> name{};
};
Unfinished unfinished;

constexpr std::array<int, 4> kSignals = {SIGTERM, SIGINT, SIGHUP, SIGXFSZ};
std::array<struct sigaction, kSignals.size()> previousActions;
std::array<bool, kSignals.size()> handled{};

// Removes the unfinished file, then dies of the signal as if unhandled, so
// that whoever sent it sees the same end.
void OnSignal(int signal) {
    DiscardUnfinishedFile();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void HandleSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction before {};
        sigaction(kSignals[i], nullptr, &before);
        // A signal ignored on purpose (nohup) stays ignored.
        if (before.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        // Past a limit on file sizes, a write is refused rather than fatal.
        action.sa_handler = kSignals[i] == SIGXFSZ ? SIG_IGN : OnSignal;
        sigemptyset(&action.sa_mask);
        for (int s : kSignals) sigaddset(&action.sa_mask, s);
        handled[i] = sigaction(kSignals[i], &action, &previousActions[i]) == 0;
    }
}

void RestoreSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (handled[i]) sigaction(kSignals[i], &previousActions[i], nullptr);
        handled[i] = false;
    }
}

void Arm(int dirFd, const std::string& name) {
    unfinished.armed = 0;
    unfinished.dirFd = dirFd;
    std::snprintf(unfinished.name.data(), unfinished.name.size(), "%s", name.c_str());
    unfinished.armed = 1;
}

void Disarm() { unfinished.armed = 0; }

// A hidden name that no one is likely to have chosen.
std::string TemporaryName() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string name = ".tribulo-";
    for (int i = 0; i < 12; ++i) name += kLetters[device() % (sizeof kLetters - 1)];
    return name;
}

FileFault SystemFault(int error) { return {FileFault::Kind::System, error, {}, {}}; }

// The mode a new file gets: 0666 less the umask, read without changing it
// (umask() would change it for every thread a moment).
mode_t NewFileMode() {
    mode_t mask = 022;
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned value = 0;
        while (std::fgets(line, sizeof line, status)) {
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        std::fclose(status);
    } else {
        mask = umask(022);
        umask(mask);
    }
    return 0666 & ~mask;
}

// The temporary file's mode while it is written: its owner's alone.
constexpr mode_t kWritingMode = 0600;

// What stands at the name now: nothing, a regular file, or a fault.
std::optional<FileFault> CheckTarget(int dirFd, const std::string& base, std::optional<struct stat>* found) {
    struct stat st {};
    if (fstatat(dirFd, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return SystemFault(errno);
    }
    if (S_ISLNK(st.st_mode)) return FileFault{FileFault::Kind::SymbolicLink, 0, {}, {}};
    if (!S_ISREG(st.st_mode)) return FileFault{FileFault::Kind::NotRegularFile, 0, {}, {}};
    if (found) *found = st;
    return std::nullopt;
}

}  // namespace

void DiscardUnfinishedFile() noexcept {
    if (unfinished.armed) {
        unfinished.armed = 0;
        unlinkat(unfinished.dirFd, unfinished.name.data(), 0);
    }
}

ReplacingFile::ReplacingFile(const std::string& path, Temporary temporary) {
    if (path.empty()) {
        Fail(SystemFault(ENOENT));
        return;
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    folder_ = folder;
    base_ = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base_.empty() || base_ == "." || base_ == "..") {
        Fail(SystemFault(EISDIR));
        return;
    }
    dirFd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder one may write in but not list still takes the file.
    if (dirFd_ < 0 && errno == EACCES) dirFd_ = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) {
        Fail(SystemFault(errno));
        return;
    }
    if (auto fault = CheckTarget(dirFd_, base_, &old_)) {
        Fail(*fault);
        return;
    }
    // A file its owner made read-only is not for us to replace.
    if (old_ && faccessat(dirFd_, base_.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
        Fail(SystemFault(errno));
        return;
    }
    HandleSignals();
    if (temporary == Temporary::Unnamed) {
        fd_ = openat(dirFd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, kWritingMode);
        if (fd_ >= 0) return;
        // Only a file system without unnamed files falls back to a name.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            Fail(SystemFault(errno));
            return;
        }
    }
    OpenNamed();
}

// Tries hidden names until `make` creates one that no one else has. Each
// name is armed for the signal handlers before it exists: a signal in
// between removes nothing of anyone's, since no one else has this name.
template <class Make>
bool ReplacingFile::TakeHiddenName(Make make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TemporaryName();
        Arm(dirFd_, name);
        if (make(name)) {
            named_ = true;
            tempName_ = name;
            return true;
        }
        Disarm();
        if (errno != EEXIST) break;
    }
    Fail(SystemFault(errno));
    return false;
}

bool ReplacingFile::OpenNamed() {
    return TakeHiddenName([this](const std::string& name) {
        fd_ = openat(dirFd_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kWritingMode);
        return fd_ >= 0;
    });
}

// Gives the unnamed file a hidden name, the only way to bring it into the
// folder; the rename then puts it in place.
bool ReplacingFile::LinkUnnamed() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    return TakeHiddenName([this, &self](const std::string& name) {
        if (linkat(AT_FDCWD, self.c_str(), dirFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        // Without /proc, a process that may read any file links it directly.
        return errno == ENOENT && linkat(fd_, "", dirFd_, name.c_str(), AT_EMPTY_PATH) == 0;
    });
}

std::optional<FileFault> ReplacingFile::Fail(FileFault fault) {
    if (!fault_) fault_ = fault;
    return fault_;
}

std::optional<FileFault> ReplacingFile::Commit() {
    if (fault_ || fd_ < 0) return fault_;
    if (fsync(fd_) != 0) return Abandon(SystemFault(errno));
    if (old_) {
        // The owner first: changing it clears the set-id bits the mode may restore.
        if ((old_->st_uid != geteuid() || old_->st_gid != getegid()) &&
            fchown(fd_, old_->st_uid, old_->st_gid) != 0) {
            [[maybe_unused]] const int groupOnly = fchown(fd_, static_cast<uid_t>(-1), old_->st_gid);
        }
    }
    if (fchmod(fd_, old_ ? old_->st_mode & 07777 : NewFileMode()) != 0) return Abandon(SystemFault(errno));
    // What was checked at the start may have changed since: a link or a
    // special file put there meanwhile is still refused.
    if (auto fault = CheckTarget(dirFd_, base_, nullptr)) return Abandon(*fault);
    if (!named_ && !LinkUnnamed()) return fault_;
    if (renameat(dirFd_, tempName_.c_str(), dirFd_, base_.c_str()) != 0) return Abandon(SystemFault(errno));
    Disarm();
    named_ = false;
    fsync(dirFd_);  // best effort: a folder opened only as a path has none
    close(fd_);
    fd_ = -1;
    return std::nullopt;
}

std::optional<FileFault> ReplacingFile::Abandon(FileFault fault) {
    Fail(std::move(fault));
    RemoveTemporary();
    return fault_;
}

// The named temporary file goes; where the folder keeps it, the fault says so.
void ReplacingFile::RemoveTemporary() {
    if (!named_) return;
    Disarm();
    named_ = false;
    if (unlinkat(dirFd_, tempName_.c_str(), 0) != 0 && errno != ENOENT && fault_) {
        fault_->leftBehind = folder_ == "." ? tempName_ : folder_ == "/" ? "/" + tempName_ : folder_ + "/" + tempName_;
    }
}

ReplacingFile::~ReplacingFile() {
    RemoveTemporary();
    if (fd_ >= 0) close(fd_);
    if (dirFd_ >= 0) close(dirFd_);
    RestoreSignals();
}

}  // namespace tribulo
