// The sheet's date: read from SOURCE_DATE_EPOCH, and set in place in a PDF
// in each form Qt writes it, without moving a byte of the rest.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

#include "window/teacher/pdf_date.h"

namespace tribulo {
namespace {

TEST(SheetDate, comesFromSourceDateEpochWhenItIsANumberOfSecondsThePdfCanHold) {
    struct Case {
        const char* epoch;  // nullptr: not set
        std::optional<std::string> date;  // "clock": the clock's; nothing: refused
    };
    const Case cases[] = {
        {"1700000000", "20231114221320"},
        {"0", "19700101000000"},
        {"951782400", "20000229000000"},
        {"0001700000000", "20231114221320"},
        // The last second of the year 9999, and the first that would widen the date.
        {"253402300799", "99991231235959"},
        {"253402300800", std::nullopt},
        {"1700000000000", std::nullopt},  // milliseconds given by mistake
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"12abc", std::nullopt},
        {" 1700000000", std::nullopt},
        {"1700000000\n", std::nullopt},
        {"1.7e9", std::nullopt},
        {nullptr, "clock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.epoch ? c.epoch : "(not set)");
        if (c.epoch) {
            ::setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
        } else {
            ::unsetenv("SOURCE_DATE_EPOCH");
        }
        const std::optional<std::string> date = SheetDate();
        if (!c.date) {
            EXPECT_EQ(date, std::nullopt);
            continue;
        }
        ASSERT_TRUE(date);
        ASSERT_EQ(date->size(), 14u);
        if (*c.date == "clock") {
            EXPECT_GE(*date, "2025") << "the clock's year";
        } else {
            EXPECT_EQ(*date, *c.date);
        }
    }
    ::unsetenv("SOURCE_DATE_EPOCH");
}

// A PDF in a temporary file, its date set, read back.
std::string WithDateSet(const std::string& pdf, bool* ok, const std::string& digits = "20231114221320") {
    FILE* f = std::tmpfile();
    std::fwrite(pdf.data(), 1, pdf.size(), f);
    std::fflush(f);
    *ok = SetPdfDate(::fileno(f), digits);
    std::string back(pdf.size(), '\0');
    std::rewind(f);
    back.resize(std::fread(back.data(), 1, back.size(), f));
    std::fclose(f);
    return back;
}

TEST(SetPdfDate, setsTheDateInPlaceInEachFormQtWrites) {
    const std::string before = "%PDF-1.4\n1 0 obj\n<<\n/Producer (Qt)\n/CreationDate (D:";
    const std::string after = ")\n>>\nendobj\n";
    struct Case {
        const char* what;
        std::string padding;  // before the date, to move it about
        const char* written;
        const char* set;
    };
    const Case cases[] = {
        {"at UTC", "", "20261215221836Z", "20231114221320Z"},
        {"east of Greenwich", "", "20261215231836+01'00'", "20231114221320+00'00'"},
        {"west, by half hours", "", "20261215184836-03'30'", "20231114221320+00'00'"},
        {"across the first megabyte's end", std::string((1 << 20) - 40, ' '), "20261215221836Z",
         "20231114221320Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = false;
        const std::string set = WithDateSet(c.padding + before + c.written + after, &ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(set == c.padding + before + c.set + after) << set.substr(c.padding.size());
    }
    bool ok = false;
    const std::string undated = "%PDF-1.4\n1 0 obj\n<< /Producer (Qt) >>\nendobj\n";
    EXPECT_EQ(WithDateSet(undated, &ok), undated);
    EXPECT_TRUE(ok) << "a PDF without a date is left as it is";
    EXPECT_EQ(WithDateSet(before + "soon)" + after, &ok), before + "soon)" + after);
    EXPECT_FALSE(ok) << "a date in no known form is not touched";
    // A date of another length would move every byte after it.
    const std::string dated = before + "20261215221836Z" + after;
    for (const char* digits : {"558421114221320", "2023111422132"}) {
        SCOPED_TRACE(digits);
        EXPECT_EQ(WithDateSet(dated, &ok, digits), dated);
        EXPECT_FALSE(ok);
    }
}

}  // namespace
}  // namespace tribulo
