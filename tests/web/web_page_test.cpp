#include <gtest/gtest.h>

#include <string>

#include "reasoning/rows.h"
#include "screen/layout.h"
#include "web/page.h"
#include "web/web_screen.h"

namespace tribulo {
namespace {

// The page's screen hands back each change once, and only the changes.
TEST(WebScreen, handsBackEachChangeOnceAndTheMessagesAfterTheAction) {
    WebScreen screen;
    EXPECT_TRUE(screen.TakeChanges().controls.empty());
    screen.SetText(Control::Edit1, "ABC");
    screen.SetText(Control::Edit2, "");  // as it was: no change
    screen.SetShown(ExtraControl::natureText, true);
    screen.SetShown(Control::Edit3, true);
    screen.SetShown(Control::Edit3, false);  // back as it was
    screen.Focus(Control::Edit1);
    screen.ShowMessage("un");
    screen.ShowMessage("deux");
    const WebScreen::Changes changes = screen.TakeChanges();
    EXPECT_EQ(changes.controls,
              (std::vector<std::size_t>{WebScreen::Index(Control::Edit1), WebScreen::Index(ExtraControl::natureText)}));
    EXPECT_EQ(changes.focus, WebScreen::Index(Control::Edit1));
    EXPECT_EQ(changes.messages, (std::vector<std::string>{"un", "deux"}));
    const WebScreen::Changes again = screen.TakeChanges();
    EXPECT_TRUE(again.controls.empty());
    EXPECT_FALSE(again.focus);
    EXPECT_TRUE(again.messages.empty());
    // What the pupil typed is on the page already.
    screen.Typed(WebScreen::Index(Control::Edit1), "ABD");
    EXPECT_EQ(screen.Text(Control::Edit1), "ABD");
    EXPECT_TRUE(screen.TakeChanges().controls.empty());
}

// The page can send anything by a control's name: only what a pupil can
// type into takes it, cut as the desktop's boxes cut it.
TEST(Page, takesTypingOnlyWhereAPupilCanTypeAndCutsIt) {
    Page page("#serie=2222GA", 0);
    page.Begin();
    const std::string before = page.session().screen().Text(Control::Edit1);
    page.Type("Edit1", "ABC");  // hidden before the first exercise
    page.Type("consigne1", "ABC");  // a label
    page.Type("ppte0", "ABC");  // an echo, read-only
    page.Type("nothing", "ABC");
    EXPECT_EQ(page.session().screen().Text(Control::Edit1), before);
    EXPECT_EQ(page.session().screen().Text(Control::consigne1), "");
    EXPECT_EQ(page.session().screen().Text(Control::ppte0), std::string(LayoutOf(Control::ppte0).text));

    page.Press("Button1");
    page.Type("pptes", std::string(kPropertySentences[0]));  // the property: the equality row opens
    ASSERT_TRUE(page.session().screen().IsShown(Control::Edit2));
    std::string megabyte;
    while (megabyte.size() < (1 << 20)) megabyte += "é9";
    page.Type("Edit2", megabyte);
    const std::string kept = page.session().screen().Text(Control::Edit2);
    std::string expected;
    for (int i = 0; i < kMaxEntryLength / 2; ++i) expected += "é9";
    EXPECT_EQ(kept, expected);
    // A button hidden, or no button at all, does nothing.
    const std::string tally = page.Press("valid5");
    EXPECT_NE(tally.find("\"c\":[]"), std::string::npos) << tally;
    EXPECT_NE(page.Press("Edit2").find("\"c\":[]"), std::string::npos);
}

// A message of the session comes back after the action, in its answer.
TEST(Page, aRefusedRowAnswersWithItsMessage) {
    Page page("#serie=2222GA", 0);
    page.Begin();
    page.Press("Button1");
    page.Type("pptes", std::string(kPropertySentences[0]));
    const std::string answer = page.Press("valid2");
    EXPECT_NE(answer.find("\"messages\":[\""), std::string::npos) << answer;
    EXPECT_EQ(page.Press("valid2").find("\"messages\":[]"), std::string::npos);
}

}  // namespace
}  // namespace tribulo
