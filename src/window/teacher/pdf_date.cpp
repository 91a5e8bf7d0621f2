#include "window/teacher/pdf_date.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <unistd.h>

namespace tribulo {

// SOURCE_DATE_EPOCH lets a build of the same sheet give the same bytes.
std::optional<std::string> SheetDate() {
    std::time_t when = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        const std::string_view digits(epoch);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        errno = 0;
        const long long seconds = std::strtoll(epoch, nullptr, 10);
        if (errno != 0 || seconds > kLastSheetSecond) return std::nullopt;
        when = static_cast<std::time_t>(seconds);
    }
    std::tm utc{};
    char digits[32] = "19700101000000";
    if (gmtime_r(&when, &utc)) std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S", &utc);
    return std::string(digits);
}

// Qt dates the PDF with the local clock, and its offset unless it is zero;
// an offset becomes +00'00', of the same length.
bool SetPdfDate(int fd, const std::string& digits) {
    static constexpr std::string_view kKey = "/CreationDate (D:";
    constexpr std::size_t kDate = 14 + 7;  // the digits, then +HH'MM' at most
    if (digits.size() != 14) {
        errno = EINVAL;
        return false;
    }
    std::string chunk(1 << 20, '\0');
    off_t at = 0;
    for (;;) {
        const ssize_t n = pread(fd, chunk.data(), chunk.size(), at);
        if (n < 0) return false;
        const std::string_view read(chunk.data(), static_cast<std::size_t>(n));
        const std::size_t found = read.find(kKey);
        if (found != std::string_view::npos) {
            const off_t date = at + static_cast<off_t>(found + kKey.size());
            std::string written(kDate, '\0');
            if (pread(fd, written.data(), kDate, date) <= 14) return false;
            std::string fixed = digits;
            const char zone = written[14];
            if (zone == '+' || zone == '-') fixed += "+00'00'";
            else if (zone == 'Z') fixed += 'Z';
            else return false;
            return pwrite(fd, fixed.data(), fixed.size(), date) == static_cast<ssize_t>(fixed.size());
        }
        if (static_cast<std::size_t>(n) < chunk.size()) return true;  // no date: nothing to set
        at += n - static_cast<off_t>(kKey.size());
    }
}

}  // namespace tribulo
