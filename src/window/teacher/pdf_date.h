#pragma once

#include <optional>
#include <string>

namespace tribulo {

// The date a sheet carries, as PDF writes it without its zone: YYYYMMDDHHMMSS
// in UTC, from SOURCE_DATE_EPOCH where that is set, from the clock
// otherwise. Nothing where SOURCE_DATE_EPOCH is not a plain number of
// seconds (digits alone) up to kLastSheetSecond: fourteen digits hold no
// later date, and a date cut or widened would break the file.
inline constexpr long long kLastSheetSecond = 253402300799;  // 9999-12-31 23:59:59
std::optional<std::string> SheetDate();

// Sets the creation date of the PDF open at `fd` (for reading and writing)
// to `digits` in UTC, in place: the date keeps its length, so no offset of
// the file moves. True also when the PDF has no date; false on a read or
// write error, or a date not in the form Qt writes.
bool SetPdfDate(int fd, const std::string& digits);

}  // namespace tribulo
