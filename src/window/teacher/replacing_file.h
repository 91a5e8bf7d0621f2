#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>

namespace tribulo {

// Why a file could not take its place.
struct FileFault {
    enum class Kind {
        System,          // the system refused: `error` says why
        SymbolicLink,    // the name is a symbolic link, which is never followed
        NotRegularFile,  // a folder, a device, a pipe or a socket stands there
    };
    Kind kind = Kind::System;
    int error = 0;      // errno, for System
    std::string words;  // or the system's words, where they came without errno
    // The temporary file that could not be removed after the fault (a
    // folder where files can be added but not removed), as a path beside
    // the one given; empty when nothing was left.
    std::string leftBehind;
};

// A file written beside the one it replaces and put in its place whole, or
// not at all. The name is taken as its bytes, in any encoding. The file is
// written only at that very name: a symbolic link there is refused, never
// followed (a link left by someone else in a shared folder must not turn the
// write onto a file of theirs choosing), and so is anything that is not a
// regular file, which is left as it was. The folders on the way are the
// kernel's to resolve, with its own rules for links.
//
// The new content goes first into an unnamed file of the folder (O_TMPFILE),
// named only at the end; where the file system has none, into a hidden named
// one, which SIGTERM, SIGINT and SIGHUP remove before the program dies of
// them; a limit on file sizes (SIGXFSZ) only fails the write. Either is made
// readable by its owner alone, so that no one reads a half-written answer
// key, and gets its final mode at the commit: a replaced file's mode, and
// its owner and group when the program may set them, or a new file's usual
// mode (0666 less the umask). A hard link to the old file keeps the old
// content. One at a time in a process.
class ReplacingFile {
public:
    enum class Temporary { Unnamed, Named };

    // Opens the file that will take the place of `path`. `temporary` is
    // Unnamed where the file system allows it; Named forces the fallback.
    explicit ReplacingFile(const std::string& path, Temporary temporary = Temporary::Unnamed);
    ~ReplacingFile();  // an uncommitted file disappears
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The fault that stopped the opening, if any; then there is nothing to write.
    const std::optional<FileFault>& fault() const { return fault_; }
    // The descriptor to write the content to, while open.
    int descriptor() const { return fd_; }

    // Flushes the content to disk and puts it at the name; nothing on success.
    std::optional<FileFault> Commit();
    // Gives up after a fault of the caller's: the temporary file goes now,
    // and the fault returned says if it could not.
    std::optional<FileFault> Abandon(FileFault fault);

private:
    std::optional<FileFault> Fail(FileFault fault);
    bool OpenNamed();
    bool LinkUnnamed();
    template <class Make>
    bool TakeHiddenName(Make make);

    void RemoveTemporary();

    std::string folder_;  // as given, "." for none
    std::string base_;    // the file's name in its folder
    int dirFd_ = -1;
    int fd_ = -1;
    bool named_ = false;    // the temporary has a name in the folder
    std::string tempName_;  // while it has one
    std::optional<struct stat> old_;
    std::optional<FileFault> fault_;
};

// Removes the named temporary file of the one ReplacingFile in progress, if
// any; safe in a signal handler and when memory has run out.
void DiscardUnfinishedFile() noexcept;

}  // namespace tribulo
