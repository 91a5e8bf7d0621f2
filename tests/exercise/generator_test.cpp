#include <gtest/gtest.h>

#include "exercise/exercise.h"
#include "support/scripted_random.h"

namespace tribulo {
namespace {

using testing::ScriptedRandom;

TEST(DrawLetters, aRepeatedLetterRedrawsAllThree) {
    // A, A, B is refused whole: the B is not kept.
    ScriptedRandom random{0, 0, 1, 17, 18, 19};
    Exercise e;
    DrawLetters(e, random);
    EXPECT_EQ(e.triangleName, "RST");
    EXPECT_EQ(e.angleName1, "SRT");
    EXPECT_EQ(e.angleName2, "RST");
    EXPECT_EQ(e.angleName3, "STR");
    EXPECT_EQ(random.Remaining(), 0u);
}

}  // namespace
}  // namespace tribulo
