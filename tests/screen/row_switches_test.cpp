// The control tables and the row switches, on the in-memory window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/memory_screen.h"
#include "reasoning/rows.h"
#include "screen/control_tables.h"

namespace tribulo {
namespace {

using C = Control;
using testing::MemoryScreen;

// There is no Edit13, so slots 13 to 15 map to Edit14 to Edit16. The signs skip Label8 and Label9,
// so sign 8 is Label10.
TEST(BindControlTables, numbersTheBoxesSignsHatsAndZonesFromOne) {
    const ControlTables t = BindControlTables();
    const std::vector<C> edits = {C::Edit1,  C::Edit2,  C::Edit3,  C::Edit4,  C::Edit5,
                                  C::Edit6,  C::Edit7,  C::Edit8,  C::Edit9,  C::Edit10,
                                  C::Edit11, C::Edit12, C::Edit14, C::Edit15, C::Edit16};
    const std::vector<C> signs = {C::Label1, C::Label2, C::Label3, C::Label4,
                                  C::Label5, C::Label6, C::Label7, C::Label10};
    const std::vector<C> hats = {C::chap1, C::chap2, C::chap3, C::chap4,  C::chap5, C::chap6,
                                 C::chap7, C::chap8, C::chap9, C::chap10, C::chap11};
    const std::vector<C> zones = {C::zone1, C::zone2, C::zone3};
    // Each table holds exactly its controls from place 1 on; place 0 is unused.
    ASSERT_EQ(t.editSlots.size(), edits.size() + 1);
    ASSERT_EQ(t.signLabels.size(), signs.size() + 1);
    ASSERT_EQ(t.hats.size(), hats.size() + 1);
    ASSERT_EQ(t.zones.size(), zones.size() + 1);
    for (int i = 1; i <= static_cast<int>(edits.size()); ++i) {
        EXPECT_EQ(t.EditSlot(SlotIndex{i}), edits[i - 1]) << "editSlots " << i;
    }
    for (int i = 1; i <= static_cast<int>(signs.size()); ++i) {
        EXPECT_EQ(t.SignLabel(SignIndex{i}), signs[i - 1]) << "signLabels " << i;
    }
    for (int i = 1; i <= static_cast<int>(hats.size()); ++i) {
        EXPECT_EQ(t.Hat(HatIndex{i}), hats[i - 1]) << "hats " << i;
    }
    for (int i = 1; i <= static_cast<int>(zones.size()); ++i) {
        EXPECT_EQ(t.Zone(ZoneIndex{i}), zones[i - 1]) << "zones " << i;
    }
}

// gtest makes a new fixture for each test, so every test starts with a fresh MemoryScreen.
class RowSwitchTest : public ::testing::Test {
protected:
    // Sets the flag directly and does not go through SetShown.
    void ShowAll() {
        for (auto& c : screen.controls) c.shown = true;
    }
    bool Shown(C c) const { return screen.IsShown(c); }

    MemoryScreen screen;
    ControlTables tables = BindControlTables();
};

struct RowCase {
    const char* name;
    // Wraps ShowSumRow or ShowResultRow with the row constant fixed, so that every case is toggled
    // the same way.
    std::function<void(Screen&, const ControlTables&, bool)> toggle;
    // Must match the message text exactly, accents included.
    std::string prompt;
    std::vector<C> row;        // what the switch shows and hides
    C focus;                   // the one box that takes the focus as the row shows
    std::vector<C> untouched;  // neighbours the switch leaves alone
};

const std::vector<RowCase>& RowCases() {
    static const std::vector<RowCase> cases = {
        {"equality row",
         [](Screen& s, const ControlTables& t, bool v) { ShowSumRow(s, t, v, kEqualityRow); },
         "Continuez : écrivez l'égalité qui en découle avec les noms des angles.",
         {C::Edit2, C::Label2, C::Edit3, C::Label3, C::Edit4, C::valid2},
         C::Edit2,
         {C::Edit1, C::Label1, C::valid3, C::chap4}},
        {"substitution row",
         [](Screen& s, const ControlTables& t, bool v) { ShowSumRow(s, t, v, kSubstitutionRow); },
         "Continuez : remplacez les noms par les mesures connues. Cliquez au-dessus des fenêtres "
         "pour placer des chapeaux.",
         {C::Edit6, C::Label5, C::Edit7, C::Label6, C::Edit8, C::valid3},
         C::Edit6,
         {C::Edit5, C::Label4, C::valid2, C::chap7, C::Label8}},
        {"calculation row",
         [](Screen& s, const ControlTables& t, bool v) { ShowResultRow(s, t, v, kCalculationRow); },
         "Continuez : écrivez le calcul qui vous permet de trouver l'angle demandé.",
         {C::Edit9, C::Label7, C::chap10, C::Edit10, C::valid4},
         C::Edit9,
         {C::valid5, C::Label9, C::Label10}},
        {"conclusion row",
         [](Screen& s, const ControlTables& t, bool v) { ShowResultRow(s, t, v, kConclusionRow); },
         "Continuez. Ecrivez la conclusion sans oublier l'unité.",
         {C::Edit11, C::Label10, C::chap11, C::Edit12, C::valid5},
         C::Edit11,
         {C::valid4, C::Label7, C::Label9}},
    };
    return cases;
}

TEST_F(RowSwitchTest, showingARowPromptsFirstThenShowsItAndFocusesIt) {
    for (const RowCase& r : RowCases()) {
        SCOPED_TRACE(r.name);
        // Reset for each case, since the previous case left its row shown and its messages
        // recorded.
        screen = MemoryScreen();
        std::vector<bool> rowDuringPrompt;
        // Records the row's visibility at the moment the prompt is sent. The all-false check below
        // then proves the prompt comes before the row is shown.
        screen.onMessage = [&](const MemoryScreen::Message& m) {
            for (C c : r.row) rowDuringPrompt.push_back(m.shown[IndexOf(c)]);
        };
        r.toggle(screen, tables, true);

        ASSERT_EQ(screen.MessageTexts(), std::vector<std::string>{r.prompt});
        EXPECT_EQ(rowDuringPrompt, std::vector<bool>(r.row.size(), false));
        // The prompt carries no focus, and focusTrail shows the focus went to r.focus alone and
        // through no other control.
        EXPECT_EQ(screen.messages[0].focus, std::nullopt);
        for (C c : r.row) EXPECT_TRUE(Shown(c)) << IndexOf(c);
        for (C c : r.untouched) EXPECT_FALSE(Shown(c)) << IndexOf(c);
        // Straight to the first box the pupil fills, through no other.
        EXPECT_EQ(screen.focusTrail, std::vector<C>{r.focus});
    }
}

TEST_F(RowSwitchTest, hidingARowShowsNoMessageAndMovesNoFocus) {
    for (const RowCase& r : RowCases()) {
        SCOPED_TRACE(r.name);
        // ShowAll runs again in each case and re-shows what the previous case hid. Setting the
        // focus to Edit16 makes any move of the focus visible.
        ShowAll();
        screen.focus = C::Edit16;
        r.toggle(screen, tables, false);
        EXPECT_TRUE(screen.messages.empty());
        EXPECT_EQ(screen.focus, C::Edit16);
        for (C c : r.row) EXPECT_FALSE(Shown(c)) << IndexOf(c);
        for (C c : r.untouched) EXPECT_TRUE(Shown(c)) << IndexOf(c);
    }
}

TEST_F(RowSwitchTest, theFirstTermShownAfterItsRowTakesTheFocus) {
    // Showing a sum row leaves its first cell hidden; ShowCell shows that cell's box and sign and
    // moves the focus to the box.
    ShowSumRow(screen, tables, true, kEqualityRow);
    EXPECT_FALSE(Shown(C::Edit1));
    EXPECT_FALSE(Shown(C::Label1));
    ShowCell(screen, tables, true, kEqualityRow.first);
    EXPECT_TRUE(Shown(C::Edit1));
    EXPECT_TRUE(Shown(C::Label1));
    EXPECT_EQ(screen.focus, C::Edit1);

    ShowCell(screen, tables, true, kSubstitutionRow.first);
    EXPECT_TRUE(Shown(C::Edit5));
    EXPECT_TRUE(Shown(C::Label4));
    EXPECT_EQ(screen.focus, C::Edit5);

    ShowCell(screen, tables, false, kEqualityRow.first);
    EXPECT_FALSE(Shown(C::Edit1));
    EXPECT_FALSE(Shown(C::Label1));
    // Hiding a cell keeps the focus where it was. The only message is the equality row's prompt,
    // so ShowCell sends none.
    EXPECT_EQ(screen.focus, C::Edit5);
    EXPECT_EQ(screen.messages.size(), 1u);
}

// ShowIsoscelesRow takes no tables. In both directions it leaves Label12 and Edit16 as the caller
// set them, and it sends no message and sets no focus.
TEST_F(RowSwitchTest, theIsoscelesRowLeavesLabel12AndEdit16ToItsCaller) {
    const std::vector<C> row = {C::ppte0, C::Edit14, C::Edit15, C::Label11,
                                C::chap12, C::chap13, C::valid0};
    ShowIsoscelesRow(screen, true);
    for (C c : row) EXPECT_TRUE(Shown(c)) << IndexOf(c);
    EXPECT_FALSE(Shown(C::Label12));
    EXPECT_FALSE(Shown(C::Edit16));
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(screen.focus, std::nullopt);

    screen.SetShown(C::Label12, true);
    screen.SetShown(C::Edit16, true);
    ShowIsoscelesRow(screen, false);
    for (C c : row) EXPECT_FALSE(Shown(c)) << IndexOf(c);
    EXPECT_TRUE(Shown(C::Label12));
    EXPECT_TRUE(Shown(C::Edit16));
    EXPECT_TRUE(screen.messages.empty());
}

TEST_F(RowSwitchTest, setEditsReadOnlyLocksExactlyTheSlotsAskedFor) {
    struct Case {
        int first, last;
        std::vector<C> locked;
    };
    // The ranges use slot numbers, so 13..15 locks Edit14 to Edit16. A range whose last comes
    // before its first locks nothing.
    const Case cases[] = {
        {1, 4, {C::Edit1, C::Edit2, C::Edit3, C::Edit4}},
        {9, 10, {C::Edit9, C::Edit10}},
        {13, 15, {C::Edit14, C::Edit15, C::Edit16}},
        {7, 7, {C::Edit7}},
        {5, 4, {}},  // last before first: nothing
        {15, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << ".." << c.last);
        screen = MemoryScreen();
        SetEditsReadOnly(screen, tables, SlotIndex{c.first}, SlotIndex{c.last}, true);
        // Every control is checked, so a stray lock anywhere fails. The echo boxes ppte0 and ppte1
        // are expected read-only in each case.
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const C control = static_cast<C>(i);
            const bool expected = control == C::ppte0 || control == C::ppte1 ||
                                  std::find(c.locked.begin(), c.locked.end(), control) != c.locked.end();
            EXPECT_EQ(screen.IsReadOnly(control), expected) << i;
        }
    }

    // Unlocking every slot leaves the two echo boxes read-only.
    for (auto& s : screen.controls) s.readOnly = true;
    SetEditsReadOnly(screen, tables, SlotIndex{1}, SlotIndex{15}, false);
    for (SlotIndex slot{1}; slot <= SlotIndex{15}; ++slot) EXPECT_FALSE(screen.IsReadOnly(tables.EditSlot(slot)));
    EXPECT_TRUE(screen.IsReadOnly(C::ppte1));
    EXPECT_TRUE(screen.IsReadOnly(C::ppte0));
    // A reversed range with true locks nothing, so all slots stay unlocked.
    SetEditsReadOnly(screen, tables, SlotIndex{12}, SlotIndex{11}, true);
    for (SlotIndex slot{1}; slot <= SlotIndex{15}; ++slot) EXPECT_FALSE(screen.IsReadOnly(tables.EditSlot(slot)));
}

// Only the hat at the given index changes, its neighbours chap7 and chap9 stay hidden, and no
// message is sent.
TEST_F(RowSwitchTest, showHatSwitchesOneHatOnly) {
    ShowHat(screen, tables, HatIndex{8}, true);
    EXPECT_TRUE(Shown(C::chap8));
    EXPECT_FALSE(Shown(C::chap7));
    EXPECT_FALSE(Shown(C::chap9));
    ShowHat(screen, tables, HatIndex{8}, false);
    EXPECT_FALSE(Shown(C::chap8));
    EXPECT_TRUE(screen.messages.empty());
}

}  // namespace
}  // namespace tribulo
