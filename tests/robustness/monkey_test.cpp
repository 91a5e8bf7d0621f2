// A monkey pupil on the real window: seeded random sequences of everything a
// pupil can do (clicks anywhere, picks in the list, typing, pastes, keys,
// "Nouvelle consigne" at any moment, hints asked with "Indice" or F1), mixed with a pupil who knows the right
// answers so that exercises really run to "Bravo !". After every action the
// window and the reasoning state are checked against rules that must always
// hold. Its right answers are drawn at random among the accepted forms
// (pupil_texts), not taken from support/solution.h: one fixed way through
// would leave most forms and most orders of actions untried.
//
//   TRIBULO_MONKEY_SEED=n      replay that one seed
//   TRIBULO_MONKEY_SEEDS=n     number of seeds (default 20), from
//   TRIBULO_MONKEY_FIRST_SEED  (default 1)
//   TRIBULO_MONKEY_ACTIONS=n   actions per seed (default 5000)
//   TRIBULO_MONKEY_EVERY_KIND=1  check that every kind reached "Bravo !" even
//                              in a run shorter than 20,000 actions
//   TRIBULO_MONKEY_KINDS=every play the six kinds, as a teacher's series
//                              does, the equilateral chain and the nature
//                              row included; otherwise the four default kinds

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checking/messages.h"
#include "exercise/exercise.h"
#include "exercise/facts.h"
#include "exercise/series.h"
#include "hints/hint_texts.h"
#include "hints/tutor.h"
#include "robustness/pupil_texts.h"
#include "support/environment.h"
#include "support/printers.h"
#include "screen/layout.h"
#include "window/control_factory.h"
#include "window/hints_panel.h"
#include "window/main_window.h"

namespace tribulo::testing {
namespace {

using C = Control;

// The statistic that counts one kind's "Bravo !": Count writes it, the
// closing check reads it.
std::string BravoCounter(Kind kind) { return "bravo (" + std::string(NameOf(kind)) + ")"; }

// Stands in for the window's random source so that a seed fixes every exercise drawn: the window's
// draws come from this engine and nowhere else.
class SeededRandom : public RandomSource {
public:
    // Seeded with the seed itself; the monkey's own action draws come from separate engines, so
    // exercises and actions are two independent streams.
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    // Does nothing, so a window that would reseed from the clock keeps the seed's sequence and a
    // run can be replayed.
    void SeedFromClock() override {}
    // Returns an integer from 0 to bound - 1, inclusive: Draw(3) gives 0, 1 or 2.
    int Draw(int bound) override { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }

private:
    std::mt19937_64 engine_;
};

// Builds the set of fixed texts a message box may show: the text of every error code plus the
// listed messages. Check accepts any message found here, before it tries the templates.
std::set<std::string> Catalogue() {
    std::set<std::string> texts;
    // Walks the codes as the integers 0 to kErrorCodeCount - 1, so it covers every code only while
    // the enum's codes run contiguously from zero.
    for (int code = 0; code < kErrorCodeCount; ++code) {
        // A set, so two codes sharing one text give a single entry.
        texts.emplace(ErrorText(static_cast<ErrorCode>(code)));
    }
    for (std::string_view t :
         {message::kContinueEquality, message::kContinueSubstitution,
          message::kContinueCalculation, message::kContinueConclusion, message::kSideRowDone,
          message::kAskedAngleLost, message::kTwoEqualValues, message::kTwoEqualAngles,
          message::kNotThisAngle, message::kMultiplication, message::kDivision, message::kBravo,
          message::kForgotUnit, message::kCalculationError, message::kPropertyAlreadyUsed,
          message::kNotIsosceles}) {
        // The string_view is copied into a std::string, so the set does not depend on the
        // constants' storage.
        texts.emplace(t);
    }
    return texts;
}

// The texts of a header of the catalogue, each cut at its fill-ins: the
// hints, of which a hint shown in a message box is one filled in.
std::vector<std::vector<std::string>> TemplatesOf(const char* header) {
    // The header is read at run time from the path it is given. If it cannot be opened, the text
    // is empty and no template results; the test asserts that the hints header gives at least one.
    std::ifstream in(header);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::vector<std::string>> templates;
    static constexpr std::string_view kStart = "inline constexpr std::string_view ";
    // Each declaration starting with kStart is one template. The search resumes at at + 1, so the
    // next match is always found beyond the current one.
    for (std::size_t at = text.find(kStart); at != std::string::npos; at = text.find(kStart, at + 1)) {
        // The literals up to the semicolon, joined as the compiler joins them.
        std::string whole;
        // Scanning starts at the '=' so the constant's name is not scanned; everything up to the
        // ';' is taken as the constant's value.
        std::size_t p = text.find('=', at);
        // Every quoted literal between the '=' and the ';' is appended, so adjacent literals that
        // continue one message become a single text.
        for (; p < text.size() && text[p] != ';'; ++p) {
            if (text[p] != '"') continue;
            // Inside a literal a backslash is dropped and the next character is kept as written,
            // so an escaped quote does not end the literal.
            for (++p; text[p] != '"'; ++p) {
                if (text[p] == '\\') ++p;
                whole += text[p];
            }
        }
        // The first piece is the text before the first fill-in. For example "Angle {a} vaut {b}."
        // gives {"Angle ", " vaut ", "."}, and a text with no braces gives a single piece.
        std::vector<std::string> pieces(1);
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // The closing brace is searched from the current position, so a '{' with no '}' after
            // it stays in the text as an ordinary character.
            const std::size_t close = whole.find('}', i);
            // A fill-in opens a new piece and the loop jumps to its '}'; the loop's ++i then
            // resumes just after the brace, so the fill-in's name never reaches a piece.
            if (whole[i] == '{' && close != std::string::npos) {
                pieces.emplace_back();
                i = close;
            } else {
                pieces.back() += whole[i];
            }
        }
        // One entry per constant, even when it has no fill-in, so fixed texts of the header also
        // match exactly.
        templates.push_back(std::move(pieces));
    }
    return templates;
}

// The hint texts, used by Check to accept a hint shown in a message box. The test also calls it
// once, to assert that the header gave something.
std::vector<std::vector<std::string>> HintTemplates() { return TemplatesOf(TRIBULO_HINTS_HEADER); }

// Whether the text is the template with something in each fill-in.
bool Fills(std::string_view text, const std::vector<std::string>& pieces, std::size_t next = 0) {
    // Matches the fixed text before the first fill-in. A template with no fill-in must equal the
    // text exactly; otherwise the remainder goes on to piece 1.
    if (next == 0) {
        if (!text.starts_with(pieces[0])) return false;
        return pieces.size() == 1 ? text.size() == pieces[0].size() : Fills(text.substr(pieces[0].size()), pieces, 1);
    }
    const std::string& piece = pieces[next];
    // The last piece must close the text, with at least one character before it, so the last
    // fill-in is never empty.
    if (next + 1 == pieces.size()) return text.size() > piece.size() && text.ends_with(piece);
    // Each occurrence is tried from offset 1, so the fill-in before it holds at least one
    // character, and the search backtracks when a later piece fails. Trace: with pieces {"Angle ",
    // " vaut ", "."}, "Angle BAC vaut 47°." leaves "BAC vaut 47°."; " vaut " is found at 3, and
    // "47°." ends with "." and is longer than it, so the text matches.
    for (std::size_t at = text.find(piece, 1); at != std::string_view::npos; at = text.find(piece, at + 1)) {
        if (Fills(text.substr(at + piece.size()), pieces, next + 1)) return true;
    }
    return false;
}

// The boxes a pupil types into, in editSlots order, then the list's field.
constexpr std::array<Control, 15> kEdits = {C::Edit1,  C::Edit2,  C::Edit3,  C::Edit4,  C::Edit5,
                                            C::Edit6,  C::Edit7,  C::Edit8,  C::Edit9,  C::Edit10,
                                            C::Edit11, C::Edit12, C::Edit14, C::Edit15, C::Edit16};

// One thing the pupil does.
struct Action {
    // The order of these eight kinds must stay that of kKinds in Run, which indexes its names by
    // kind to time each one.
    enum Kind { Click, Type, Paste, Key, Pick, Dismiss, Repaint, Ask } kind;
    QPoint point;      // Click: in the control area's coordinates
    QString text;      // Type, Paste
    int key = 0;       // Key; Ask: F1, or 0 for a click on "Indice"
    // Held with the key of a Key action; the planned select-all steps use Control with A.
    Qt::KeyboardModifiers modifiers;
    int item = 0;      // Pick
    std::string note;  // what the action was meant to do, for the log
    bool natureList = false;  // Pick: in the nature list, not the property list
    QWidget* widget = nullptr;  // Click: an added control, `point` in its coordinates
};

// What the window and the state look like between two actions.
struct Snapshot {
    // Copied from the window's exercise, so Check can compare two snapshots after the window has
    // moved on.
    Exercise exercise;
    ReasoningState state;
    // Indexed by a control's index; true unless the widget was hidden explicitly, whatever the
    // window's own visibility.
    std::array<bool, kControlCount> shown{};
    // In kEdits order, so index 1 is Edit2 and index 10 is Edit11. Edit13 is absent, so indices 12
    // to 14 are Edit14 to Edit16.
    std::array<QString, kEdits.size()> texts;
    // Same indices as texts. Check's RO(slot) reads slot - 1, so slots 13 to 15 are the side row's
    // Edit14 to Edit16.
    std::array<bool, kEdits.size()> readOnly{};
    // ppte0 and ppte1 are the echoes of the chosen sentences; listText is the property list's
    // editable text.
    QString ppte0, ppte1, listText;
    // consigne1 first, then the three labels from consigne2 onward.
    std::array<QString, 4> statement;
    bool listEnabled = false;
    // Compared with edits_ to tell whether a changed box held the focus when the action began.
    QWidget* focus = nullptr;
    // The count of "Nouvelle consigne" clicks so far; a difference between two snapshots means the
    // action started an exercise.
    int newExercises = 0;
    // Counted presses of valid0; used to check that the side row's button always leaves the list
    // enabled.
    int sideRowPresses = 0;
    // The hints: the step as the state and the window say it, the tutor's,
    // the panel's lines and, for each, the exercise and the step it came in.
    Step step = Step::None;
    // Must equal step after every action, or the tutor would speak of another step.
    Step tutorStep = Step::None;
    std::vector<PanelLine> tutorPanel;
    QStringList panel;
    QString panelText;
    // One pair per panel line, parallel to panel: the exercise count and the step when the line
    // first appeared, filled by DateNewLines rather than by Take.
    std::vector<std::pair<int, Step>> cameIn;
    bool levelsOfTheStep = true;  // every level line is one of this step's levels
    bool indiceShown = false;
    // The window's own verdict; "Indice" must be hidden exactly when an exercise is under way and
    // solved.
    bool solved = false;
    bool active = false;  // the window has the keyboard, so that F1 reaches it
};

// Plays one seed. Run repeats: Next chooses an action from the previous snapshot, Log records it,
// Perform sends it, Take reads the window again, DateNewLines dates new hint lines, Check applies
// every rule, and Count adds statistics.
class Monkey {
public:
    // The two action engines get different seeds derived from the seed, so hints and actions draw
    // independently. Members are built in declaration order, so random_ and messages_ exist before
    // window_ takes them.
    Monkey(std::uint64_t seed, long actions, bool everyKind)
        : seed_(seed), actions_(actions), everyKind_(everyKind), rng_(seed * 0x9E3779B97F4A7C15ull + 1),
          hintRng_(seed * 0xBF58476D1CE4E5B9ull + 7), random_(seed),
          window_(random_, [this](QWidget*, const QString& text) {
              // Message boxes are replaced by this callback, which only records the text. The
              // window is never blocked by a dialog, and Check reads the texts added since
              // messagesBefore.
              messages_.push_back(text.toStdString());
          }) {
        // Looked up once by object name. Perform clicks in area_'s coordinates, and Next watches
        // both drop-downs.
        area_ = window_.findChild<QWidget*>("controlArea");
        list_ = window_.findChild<QComboBox*>("pptes");
        // The nature list is reached through the window's added controls and cast to a combo box
        // without a check.
        natures_ = static_cast<QComboBox*>(window_.widget(ExtraControl::natureList));
        // A teacher's series of the six kinds, as the teacher's window plays it.
        if (everyKind_) {
            // The series takes the seed cut to 32 bits, so the order of kinds follows the seed
            // too.
            window_.SetSeries(Series{KindSet::Every(), static_cast<std::uint32_t>(seed)});
            // Read only for six-kind runs. Otherwise the list stays empty, and only catalogue
            // texts and hints are accepted.
            messageTemplates_ = TemplatesOf(TRIBULO_MESSAGES_HEADER);
        }
        // The clicked signal fires on a mouse click or a keyboard activation alike, so every way
        // of starting an exercise is counted.
        QObject::connect(static_cast<QPushButton*>(window_.widget(C::Button1)),
                         &QPushButton::clicked, [this] { ++newExercises_; });
        // Counted so Check can require that the list is enabled after any press of the side row's
        // button.
        QObject::connect(static_cast<QPushButton*>(window_.widget(C::valid0)),
                         &QPushButton::clicked, [this] { ++sideRowPresses_; });
        // Even seeds play on a screen wide enough for the figure and the
        // hints panel beside the controls; odd ones on the offscreen screen,
        // where hints come in message boxes.
        if (seed % 2 == 0) {
            // Leaves the maximised state first, or the resize would not apply.
            window_.setWindowState(Qt::WindowNoState);
            window_.resize(1280, 990);
        }
        window_.show();
        window_.activateWindow();
        // A window that never becomes active is only counted, not failed, so the run goes on; F1
        // then may not reach it.
        if (!QTest::qWaitForWindowActive(&window_)) ++stats["window not active at start"];
        // Same order as kEdits, which Take and the rule on typed texts rely on.
        for (std::size_t i = 0; i < kEdits.size(); ++i) {
            edits_[i] = static_cast<QLineEdit*>(window_.widget(kEdits[i]));
        }
    }

    // Runs the sequence; returns false at the first broken rule.
    bool Run() {
        // The first action is chosen from the window as it stands before anything is done.
        Snapshot before = Take();
        for (long n = 0; n < actions_; ++n) {
            const Action action = Next(before);
            // Logged before it is performed, so the log of a failing run ends with the action that
            // broke the rule.
            Log(n, action);
            // Marks where this action's messages begin, for Check and Count.
            const std::size_t messagesBefore = messages_.size();
            const auto t0 = std::chrono::steady_clock::now();
            Perform(action);
            // Shown again before the snapshot, so the next action and the rules on the window's
            // visible panel find the window open.
            ReopenIfClosed();
            static const char* const kKinds[] = {"click", "type", "paste", "key",
                                                 "pick", "dismiss", "repaint", "ask"};
            // Accumulates microseconds per kind of action, reopening included, into stats for the
            // summary.
            stats[std::string("us in ") + kKinds[action.kind]] +=
                std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - t0)
                    .count();
            Snapshot after = Take();
            // Must run before Check, which requires every dated line to belong to the current
            // exercise and step.
            DateNewLines(before, after);
            // An empty text means every rule held.
            std::string fault = Check(before, after, action, messagesBefore);
            if (!fault.empty()) {
                Fail(n, fault);
                return false;
            }
            // Counted only once the rules hold, so a failing action adds nothing.
            Count(before, after, messagesBefore);
            // The checked snapshot becomes the base of the next action, carrying its line dates.
            before = after;
        }
        return true;
    }

    // Public so the test can add each seed's figures to its totals and print them.
    std::map<std::string, long> stats;

private:
    // --- choosing the next action -------------------------------------------

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // True with probability p, drawn from the action engine.
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    template <class T>
    const T& Pick(const std::vector<T>& v) {
        // Chooses uniformly among the vector's elements.
        return v[static_cast<std::size_t>(Uniform(0, static_cast<int>(v.size()) - 1))];
    }

    // Choices in order of precedence: an open drop-down, then a hint, then the pending plan 85% of
    // the time, then a draw r from 0 to 99 split into buckets.
    Action Next(const Snapshot& now) {
        // An open drop-down takes the next click: a pick, or a click elsewhere that closes it.
        if (list_->view()->isVisible()) {
            // Items 0 to 2, the first three entries of the property list.
            if (Chance(0.7)) return {Action::Pick, {}, {}, 0, {}, Uniform(0, 2), "pick in the open list"};
            return {Action::Dismiss, {}, {}, 0, {}, 0, "close the list"};
        }
        if (natures_->view()->isVisible()) {
            if (Chance(0.7)) {
                // The trailing true marks a pick in the nature list, which Perform handles with a
                // held button.
                return {Action::Pick, {}, {}, 0, {}, Uniform(0, natures_->count() - 1), "pick a nature", true};
            }
            return {Action::Dismiss, {}, {}, 0, {}, 0, "close the natures", true};
        }
        // Hints are asked between any two actions, drawn from a source of
        // their own: asking changes neither the reasoning nor the focus, so
        // the rest of the run is the one the seed gave before hints existed.
        if (std::bernoulli_distribution(0.04)(hintRng_)) {
            const bool f1 = std::bernoulli_distribution(0.5)(hintRng_);
            // F1 is sent to the focus; key 0 means a click on the "Indice" button.
            return {Action::Ask, {}, {}, f1 ? int(Qt::Key_F1) : 0, {}, 0, f1 ? "F1" : "Indice"};
        }
        // Left 15% of the time, the plan stays queued while one random action comes in between.
        if (!plan_.empty() && Chance(0.85)) {
            Action a = plan_.front();
            plan_.pop_front();
            return a;
        }
        // Buckets: 45 solve, 1 "Nouvelle consigne", 16 any control, 4 click areas, 2 anywhere, 4
        // pick, 12 type, 3 paste, 10 keys, 1 "Quitter", and 2 for the nature row or a repaint.
        const int r = Uniform(0, 99);
        if (r < 45) {
            // Replaces whatever remained of the previous plan.
            plan_ = Solve(now);
            if (!plan_.empty()) {
                Action a = plan_.front();
                plan_.pop_front();
                return a;
            }
        }
        // Also reached when r was below 45 but Solve gave an empty plan; that draw then starts a
        // new exercise.
        if (r < 46) return ClickOn(C::Button1, "Nouvelle consigne");
        // Any control, hidden or not; a hidden one's geometry still gives a point, and the click
        // lands on whatever is there.
        if (r < 62) return ClickOn(static_cast<Control>(Uniform(0, kControlCount - 1)), "control");
        // Relies on the three zones having consecutive indices.
        if (r < 66) return ClickOn(static_cast<Control>(Uniform(IndexOf(C::zone1), IndexOf(C::zone3))),
                                   "click area");
        // A point anywhere in the control area, which may hit a control or empty space.
        if (r < 68) return {Action::Click, QPoint(Uniform(0, kAreaWidth - 1), Uniform(0, kAreaHeight - 1)),
                            {}, 0, {}, 0, "anywhere"};
        if (r < 72) return {Action::Pick, {}, {}, 0, {}, Uniform(0, 2), "pick"};
        if (r < 84) return {Action::Type, {}, RandomText(), 0, {}, 0, "type"};
        if (r < 87) return {Action::Paste, {}, BigOrOddText(), 0, {}, 0, "paste"};
        if (r < 97) return RandomKey();
        if (r < 98) return ClickOn(C::Button2, "Quitter");
        // Only r of 98 or 99 reach this, and then half the time in a six-kind run.
        if (everyKind_ && Chance(0.5)) {
            const ExtraControl c = kNatureRow[static_cast<std::size_t>(Uniform(0, kNatureRow.size() - 1))];
            // Half of the draws that land on the nature list become a pick; the others, and every
            // other control of the row, become a click.
            if (Chance(0.5) && c == ExtraControl::natureList) {
                return {Action::Pick, {}, {}, 0, {}, Uniform(0, natures_->count() - 1), "nature", true};
            }
            return ClickOn(window_.widget(c), "nature row");
        }
        // The fallback for every draw not taken above.
        return {Action::Repaint, {}, {}, 0, {}, 0, "repaint"};
    }

    // A point inside an added control's box; the click lands on whatever is on top there.
    Action ClickOn(QWidget* w, std::string note) {
        // max(0, …) keeps the range valid for a widget of zero width or height, which gives the
        // point (0, 0).
        const QPoint p(Uniform(0, std::max(0, w->width() - 1)), Uniform(0, std::max(0, w->height() - 1)));
        Action a{Action::Click, p, {}, 0, {}, 0, note + " " + w->objectName().toStdString()};
        // Setting widget makes Perform map the point through the window instead of the control
        // area.
        a.widget = w;
        return a;
    }

    // A point inside the control's box; the click lands on whatever is on top there.
    Action ClickOn(Control c, std::string note) {
        // The geometry is in the control's parent coordinates, which Perform reads as the control
        // area's.
        QRect r = window_.widget(c)->geometry();
        // Zone clicks land in their top 19 pixels, so they do not fall on the edit boxes laid
        // inside the zone.
        if (c == C::zone1 || c == C::zone2 || c == C::zone3) r.setHeight(19);  // above the boxes
        const QPoint p(Uniform(r.left(), r.left() + std::max(0, r.width() - 1)),
                       Uniform(r.top(), r.top() + std::max(0, r.height() - 1)));
        return {Action::Click, p, {}, 0, {}, 0, note + " " + std::string(LayoutOf(c).name)};
    }

    // Editing, navigation and shortcut keys. Return and Space can press a focused button,
    // "Quitter" included, and Ctrl+V pastes whatever an earlier paste left on the clipboard.
    Action RandomKey() {
        static const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},  {Qt::Key_Tab, {}},
            {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, {}}, {Qt::Key_Escape, {}},
            {Qt::Key_Space, {}},     {Qt::Key_Left, {}},    {Qt::Key_Home, {}},
            {Qt::Key_End, {}},       {Qt::Key_Down, {}},    {Qt::Key_Up, {}},
            {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier},
        };
        // Each key of the list is equally likely.
        const auto& [key, modifiers] = Pick(keys);
        return {Action::Key, {}, {}, key, modifiers, 0, "key"};
    }

    // Starts from a text accepted somewhere in the current exercise, then returns it unchanged,
    // spoiled slightly, replaced by odd text, or followed by odd text, each a quarter of the time.
    QString RandomText() {
        const std::vector<std::string> rights = texts_.RightTexts(window_.jouer().exercise());
        const std::string right = Pick(rights);
        switch (Uniform(0, 3)) {
            case 0: return QString::fromStdString(right);
            case 1: return QString::fromStdString(texts_.NearMiss(right, rng_));
            case 2: return QString::fromStdString(texts_.OddText(rng_));
            default: return QString::fromStdString(right + texts_.OddText(rng_));
        }
    }

    // A quarter of pastes are big: a fifth of those use size 1 << 20, the rest a size from 102,400
    // to 204,800. That makes about 5% of pastes a megabyte.
    QString BigOrOddText() {
        if (Chance(0.25)) {
            const int size = Chance(0.2) ? (1 << 20) : 100 * 1024 + Uniform(0, 100 * 1024);
            return QString::fromStdString(texts_.BigText(size, rng_));
        }
        // Otherwise odd text or a near miss of a right text, half and half.
        return QString::fromStdString(Chance(0.5) ? texts_.OddText(rng_)
                                                  : texts_.NearMiss(Pick(texts_.RightTexts(
                                                                        window_.jouer().exercise())),
                                                                    rng_));
    }

    // --- the pupil who knows the answers --------------------------------------

    void Fill(std::deque<Action>& plan, Control box, const std::string& text) {
        // Click into the box, select all, then type, so the answer replaces whatever the box held.
        plan.push_back(ClickOn(box, "into"));
        plan.push_back({Action::Key, {}, {}, Qt::Key_A, Qt::ControlModifier, 0, "select all"});
        // In 6% of answers the pupil who knows makes a slip, so refusals also come on the planned
        // road.
        const std::string typed = Chance(0.06) ? texts_.NearMiss(text, rng_) : text;
        plan.push_back({Action::Type, {}, QString::fromStdString(typed), 0, {}, 0, "answer"});
    }

    // A box of the nature row; one its nature leaves empty is emptied.
    void Fill(std::deque<Action>& plan, ExtraControl box, const std::string& text) {
        // Nature row boxes are added controls, clicked through the window's coordinates.
        plan.push_back(ClickOn(window_.widget(box), "into"));
        plan.push_back({Action::Key, {}, {}, Qt::Key_A, Qt::ControlModifier, 0, "select all"});
        // After select-all, Delete empties the box: that is the answer for a box the nature leaves
        // blank.
        if (text.empty()) {
            plan.push_back({Action::Key, {}, {}, Qt::Key_Delete, {}, 0, "empty"});
            return;
        }
        const std::string typed = Chance(0.06) ? texts_.NearMiss(text, rng_) : text;
        plan.push_back({Action::Type, {}, QString::fromStdString(typed), 0, {}, 0, "answer"});
    }

    // The hats chap7 to chap9 go with zone1 to zone3 by offset. A click is planned when the hat is
    // not as wanted, and in 3% of cases even when it is.
    void SetHat(std::deque<Action>& plan, int area, bool wanted, const Snapshot& now) {
        const Control hat = static_cast<Control>(IndexOf(C::chap7) + area);
        if (now.shown[IndexOf(hat)] != wanted || Chance(0.03)) {
            plan.push_back(ClickOn(static_cast<Control>(IndexOf(C::zone1) + area), "hat"));
        }
    }

    // The name as given or reversed, for example "BAC" or "CAB"; the "Bravo !" rule accepts both.
    std::string Name(const std::string& name) {
        return Chance(0.5) ? name : std::string(name.rbegin(), name.rend());
    }

    // Plans the next step from the snapshot by the first matching case: the nature row, a new
    // exercise, a pending reason, the side row, a property, then the equality, substitution,
    // calculation and conclusion rows, else a new exercise.
    std::deque<Action> Solve(const Snapshot& now) {
        std::deque<Action> plan;
        const Exercise& e = now.exercise;
        const ReasoningState& s = now.state;
        auto shown = [&](Control c) { return now.shown[IndexOf(c)]; };
        // Looks for the sentence among the list's items. Most picks use its index; a fifth type it
        // in full into the list's field. A sentence in no item adds nothing, which may leave the
        // plan empty.
        auto pick = [&](std::string_view sentence, const char* note) {
            for (int i = 0; i < list_->count(); ++i) {
                if (list_->itemText(i).toStdString() == sentence) {
                    if (Chance(0.8)) {
                        plan.push_back({Action::Pick, {}, {}, 0, {}, i, note});
                    } else {  // typed in full into the list's field
                        plan.push_back(ClickOn(C::pptes, "into"));
                        plan.push_back({Action::Key, {}, {}, Qt::Key_A, Qt::ControlModifier, 0, "select all"});
                        plan.push_back({Action::Type, {}, QString::fromStdString(std::string(sentence)),
                                        0, {}, 0, note});
                    }
                }
            }
        };

        // The nature row exists only in six-kind runs; it counts as present when validNature is
        // not hidden.
        const bool natureRow = everyKind_ && !window_.widget(ExtraControl::validNature)->isHidden();
        if (natureRow && Chance(0.9)) {
            // The nature picked in its list, then each box the row shows.
            const NatureAnswer answer = NatureAnswerOf(e);
            ++stats["nature rows tried"];
            // The right nature is found in the list by its text and picked with the held button.
            plan.push_back({Action::Pick, {}, {}, 0, {}, natures_->findText(QString::fromStdString(answer.nature)),
                            "nature", true});
            // Same order as kNatureBoxes: the vertex, then the three reason boxes.
            const std::array<std::string, 4> boxes = {answer.vertex, answer.reason[0], answer.reason[1],
                                                       answer.reason[2]};
            for (std::size_t i = 0; i < kNatureBoxes.size(); ++i) {
                // Only the boxes the chosen nature shows are filled.
                if (!window_.widget(kNatureBoxes[i])->isHidden()) Fill(plan, kNatureBoxes[i], boxes[i]);
            }
            plan.push_back(ClickOn(window_.widget(ExtraControl::validNature), "validate"));
        } else if (e.kind == Kind::None || (shown(C::Edit11) && !shown(C::valid5) && Chance(0.9))) {
            plan.push_back(ClickOn(C::Button1, "Nouvelle consigne"));
        } else if (s.equalityReasonPending || s.halvingReasonPending) {
            pick(e.kind == Kind::Equilateral ? kEquilateralSentence : kIsoscelesSentence, "justify");
        } else if (shown(C::valid0) && Chance(0.7)) {
            // With the base angles given, the side row names angles 1 and 2 and their common
            // measure in Edit16; otherwise it names angles 3 and 2 and has no measure box.
            const bool kind3 = e.kind == Kind::IsoscelesBaseGiven;
            const std::string a = Name(kind3 ? e.angleName1 : e.angleName3);
            const std::string b = Name(e.angleName2);
            const bool swap = Chance(0.5);
            Fill(plan, C::Edit14, swap ? b : a);
            Fill(plan, C::Edit15, swap ? a : b);
            if (kind3) Fill(plan, C::Edit16, Chance(0.5) ? e.measureText1 : e.degreeText1);
            plan.push_back(ClickOn(C::valid0, "validate"));
        } else if (s.reasoningMode == Reasoning::None || (now.listEnabled && !shown(C::valid2) && Chance(0.2))) {
            if (now.listEnabled) {
                // In the isosceles kinds, 40% of the time the isosceles sentence is picked while
                // isoscelesUsed is still false.
                if ((e.kind == Kind::IsoscelesBaseGiven || e.kind == Kind::IsoscelesApexGiven) && !s.isoscelesUsed && Chance(0.4)) {
                    pick(kIsoscelesSentence, "side row");
                } else if (e.kind == Kind::RightOneAcuteGiven && Chance(0.5)) {
                    pick(kRightTriangleSentence, "property");
                } else {
                    pick(kAngleSumSentence, "property");
                }
            } else if (shown(C::valid0)) {
                plan.push_back(ClickOn(C::valid0, "validate side row"));
            }
        } else if (shown(C::valid2) && !now.readOnly[1]) {
            std::vector<std::string> names = {Name(e.angleName1), Name(e.angleName2),
                                              Name(e.angleName3)};
            std::shuffle(names.begin(), names.end(), rng_);
            if (s.reasoningMode == Reasoning::AngleSum) {
                Fill(plan, C::Edit1, names[0]);
                Fill(plan, C::Edit2, names[1]);
                Fill(plan, C::Edit3, names[2]);
                // The angle sum: the three names in shuffled order, then the total with or without
                // its degree sign.
                Fill(plan, C::Edit4, Chance(0.5) ? "180" : "180°");
            } else {
                // The right triangle: the two other angles in Edit2 and Edit3, total 90.
                const bool swap = Chance(0.5);
                Fill(plan, C::Edit2, Name(swap ? e.angleName1 : e.angleName3));
                Fill(plan, C::Edit3, Name(swap ? e.angleName3 : e.angleName1));
                // Both spellings of the total, on the draw already made.
                Fill(plan, C::Edit4, swap ? "90°" : "90");
            }
            plan.push_back(ClickOn(C::valid2, "validate"));
        } else if (shown(C::valid3) && !now.readOnly[5]) {
            const bool degrees = Chance(0.5);
            std::vector<std::string> terms;
            if (s.reasoningMode == Reasoning::AngleSum) {
                const std::string m1 = degrees ? e.degreeText1 : e.measureText1;
                const std::string m2 = degrees ? e.degreeText2 : e.measureText2;
                // Terms by kind: Equilateral puts the asked angle three times; kinds other than
                // IsoscelesApexGiven give two measures and the asked angle; with the apex given,
                // one measure and two names, angles 2 and 3 or angle 3 twice.
                if (e.kind == Kind::Equilateral) {  // the asked angle three times
                    terms = {Name(e.angleName3), Name(e.angleName3), Name(e.angleName3)};
                } else if (e.kind != Kind::IsoscelesApexGiven) {
                    terms = {m1, m2, Name(e.angleName3)};
                } else if (Chance(0.6)) {
                    terms = {Name(e.angleName2), Name(e.angleName3), m1};
                } else {
                    terms = {Name(e.angleName3), Name(e.angleName3), m1};
                }
                std::shuffle(terms.begin(), terms.end(), rng_);
                Fill(plan, C::Edit5, terms[0]);
                Fill(plan, C::Edit6, terms[1]);
                Fill(plan, C::Edit7, terms[2]);
                Fill(plan, C::Edit8, degrees ? "180°" : "180");
                // A hat is wanted over area a exactly when its term begins with a capital letter,
                // that is, when it is an angle name rather than a measure.
                for (int a = 0; a < 3; ++a) SetHat(plan, a, std::isupper(static_cast<unsigned char>(terms[static_cast<std::size_t>(a)][0])) != 0, now);
            } else {
                // In the right triangle Edit5 is hidden, so the two terms go into Edit6 and Edit7,
                // and only areas 1 and 2 get hats.
                terms = {degrees ? e.degreeText1 : e.measureText1, Name(e.angleName3)};
                std::shuffle(terms.begin(), terms.end(), rng_);
                Fill(plan, C::Edit6, terms[0]);
                Fill(plan, C::Edit7, terms[1]);
                Fill(plan, C::Edit8, degrees ? "90°" : "90");
                // Area 1 takes terms[0] and area 2 takes terms[1].
                for (int a = 1; a < 3; ++a) SetHat(plan, a, std::isupper(static_cast<unsigned char>(terms[static_cast<std::size_t>(a - 1)][0])) != 0, now);
            }
            plan.push_back(ClickOn(C::valid3, "validate"));
        } else if (shown(C::valid4) && !now.readOnly[8]) {
            // The calculation row takes the asked angle and one of the accepted calculation forms
            // for the chosen reasoning.
            Fill(plan, C::Edit9, Name(e.angleName3));
            Fill(plan, C::Edit10, Pick(PupilTexts::Calculations(e, s.reasoningMode)));
            plan.push_back(ClickOn(C::valid4, "validate"));
        } else if (shown(C::valid5) && !now.readOnly[10]) {
            Fill(plan, C::Edit11, Name(e.angleName3));
            // Seventy per cent of the time the degree text, otherwise the measure followed by "
            // °".
            Fill(plan, C::Edit12, Chance(0.7) ? e.degreeText3 : e.measureText3 + " °");
            plan.push_back(ClickOn(C::valid5, "validate"));
        } else {
            plan.push_back(ClickOn(C::Button1, "Nouvelle consigne"));
        }
        return plan;
    }

    // --- doing it -----------------------------------------------------------

    QWidget* Focus() const { return window_.focusWidget(); }

    // Sends the action through real Qt events, so the window handles it as it would handle a
    // pupil.
    void Perform(const Action& a) {
        switch (a.kind) {
            case Action::Click: {
                if (a.widget) {
                    // Mapped into window coordinates, so the topmost child at that spot receives
                    // the click; the window itself does when nothing is there.
                    const QPoint at = a.widget->mapTo(&window_, a.point);
                    QWidget* target = window_.childAt(at);
                    if (!target) target = &window_;
                    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window_, at));
                    break;
                }
                // Coordinates of the control area; a point over no child clicks the area itself.
                QWidget* target = area_->childAt(a.point);
                if (!target) target = area_;
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(area_, a.point));
                break;
            }
            case Action::Type: {
                // Typing goes to the focused widget, or to the window when nothing has focus.
                QWidget* target = Focus() ? Focus() : &window_;
                bool ascii = true;
                // Printable ASCII only: from 0x20 up to, but not including, 0x7f.
                for (QChar ch : a.text) ascii = ascii && ch.unicode() >= 0x20 && ch.unicode() < 0x7f;
                // Short printable text is typed key by key.
                if (ascii && a.text.size() <= 80) {
                    QTest::keyClicks(target, a.text);
                } else if (a.text.size() <= 80) {
                    // One key event per character, as a keyboard layout or a
                    // compose key gives them; control characters arrive as keys too.
                    for (qsizetype i = 0; i < a.text.size(); ++i) {
                        // A surrogate pair is sent as one event, so an emoji arrives as one
                        // character: "a😀" gives two events, "a" and the pair.
                        const qsizetype n = a.text[i].isHighSurrogate() && i + 1 < a.text.size() ? 2 : 1;
                        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, a.text.mid(i, n),
                                            Qt::NoModifier);
                        i += n - 1;
                    }
                } else {  // as an input method would commit it, in one event
                    // Text longer than 80 characters arrives in a single event.
                    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, a.text, Qt::NoModifier);
                }
                break;
            }
            case Action::Paste:
                // The clipboard is set first, then Ctrl+V goes to the focus, so a paste reaches
                // whichever box has focus, or none.
                QGuiApplication::clipboard()->setText(a.text);
                QTest::keyClick(Focus() ? Focus() : &window_, Qt::Key_V, Qt::ControlModifier);
                break;
            case Action::Key:
                QTest::keyClick(Focus() ? Focus() : &window_, static_cast<Qt::Key>(a.key), a.modifiers);
                break;
            case Action::Pick: {
                // natureList picks the list the action meant.
                QComboBox* list = a.natureList ? natures_ : list_;
                if (!list->view()->isVisible()) {
                    // The pupil clicks the list's arrow; a hidden or disabled list does not open.
                    QWidget* parent = list->parentWidget();
                    const QRect r = list->geometry();
                    // Six pixels in from the right edge, at mid height, in the parent's
                    // coordinates; whatever lies on top there receives the click.
                    const QPoint arrow(r.right() - 6, r.center().y());
                    QWidget* target = parent->childAt(arrow);
                    if (!target) target = parent;
                    if (a.natureList) {
                        // A list that types nothing opens on the press and picks
                        // the item under the release: the pupil holds the button.
                        QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(parent, arrow));
                    } else {
                        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(parent, arrow));
                    }
                }
                if (list->view()->isVisible() && a.natureList) {
                    // The button still held: the arrows reach the item, Return picks it.
                    QAbstractItemView* view = list->view();
                    // Steps toward the wanted row, at most count times, so an unreachable row
                    // cannot loop forever.
                    for (int i = 0; i < list->count() && view->currentIndex().row() != a.item; ++i) {
                        QTest::keyClick(view, view->currentIndex().row() < a.item ? Qt::Key_Down : Qt::Key_Up);
                    }
                    QTest::keyClick(view, Qt::Key_Return);
                } else if (list->view()->isVisible()) {
                    QAbstractItemView* view = list->view();
                    // Clicks the middle of the item's rectangle in the view's viewport.
                    const QRect item = view->visualRect(list->model()->index(a.item, 0));
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
                }
                break;
            }
            case Action::Dismiss:
                // Escape on the popup's view closes it without a choice.
                QTest::keyClick((a.natureList ? natures_ : list_)->view(), Qt::Key_Escape);
                break;
            case Action::Repaint:
                // Pending events are handled before the window is rendered into a pixmap, as a
                // paint would.
                QApplication::processEvents();
                window_.grab();
                break;
            case Action::Ask: {
                QWidget* indice = window_.widget(ExtraControl::Indice);
                // F1 goes to the focus; "Indice" is clicked only while visible, at mid width and
                // 12 pixels down.
                if (a.key != 0) {
                    QTest::keyClick(Focus() ? Focus() : &window_, Qt::Key_F1);
                } else if (indice->isVisible()) {
                    QTest::mouseClick(indice, Qt::LeftButton, {}, QPoint(indice->width() / 2, 12));
                }
                break;
            }
        }
    }

    // "Quitter", clicked or pressed with Space or Return: the next pupil
    // finds the window again, as the program's next start would show it.
    void ReopenIfClosed() {
        // Returns at once while the window is still shown.
        if (window_.isVisible()) return;
        ++stats["window closed"];
        window_.show();
        window_.activateWindow();
        // As at start, a failed activation is only counted.
        if (!QTest::qWaitForWindowActive(&window_)) ++stats["window not reactivated"];
    }

    // The panel's lines that the action added are dated with the exercise
    // and the step it left; those it kept keep their dates.
    void DateNewLines(const Snapshot& before, Snapshot& after) const {
        // kept is the length of the prefix the two panels share.
        qsizetype kept = 0;
        while (kept < before.panel.size() && kept < after.panel.size() &&
               before.panel[kept] == after.panel[kept]) {
            ++kept;
        }
        // Only lines in the shared prefix keep their dates; everything after the first difference
        // counts as new. For example, before [a, b] and after [a, c, b] give kept 1, so c and b
        // are dated now.
        after.cameIn.assign(before.cameIn.begin(), before.cameIn.begin() + kept);
        while (static_cast<qsizetype>(after.cameIn.size()) < after.panel.size()) {
            // New lines take the exercise count and the step of the snapshot after the action.
            after.cameIn.emplace_back(after.newExercises, after.step);
        }
    }

    // --- checking -----------------------------------------------------------

    Snapshot Take() {
        // Reads every part of the window and of the reasoning that the rules look at, after the
        // action's events.
        Snapshot s;
        s.exercise = window_.jouer().exercise();
        s.state = window_.jouer().state();
        for (std::size_t i = 0; i < kControlCount; ++i) {
            // isHidden is used, so a control counts as shown even while the window itself is
            // closed.
            s.shown[i] = !window_.widget(static_cast<Control>(i))->isHidden();
        }
        for (std::size_t i = 0; i < kEdits.size(); ++i) {
            s.texts[i] = edits_[i]->text();
            s.readOnly[i] = edits_[i]->isReadOnly();
        }
        s.ppte0 = static_cast<QLineEdit*>(window_.widget(C::ppte0))->text();
        s.ppte1 = static_cast<QLineEdit*>(window_.widget(C::ppte1))->text();
        s.listText = list_->currentText();
        for (int i = 0; i < 4; ++i) {
            // Index 0 is consigne1; 1 to 3 are consigne2 and the two controls after it.
            const Control c = i == 0 ? C::consigne1 : static_cast<Control>(IndexOf(C::consigne2) + i - 1);
            s.statement[static_cast<std::size_t>(i)] = static_cast<QLabel*>(window_.widget(c))->text();
        }
        s.listEnabled = list_->isEnabled();
        s.focus = Focus();
        s.newExercises = newExercises_;
        s.sideRowPresses = sideRowPresses_;

        // Built from the window's state and screen, and used to read the level texts of each step.
        const HintView view = ViewOf(window_.jouer(), window_.screen());
        s.step = window_.jouer().step();
        s.tutorStep = window_.tutor().step();
        s.tutorPanel = window_.tutor().Panel();
        s.panel = window_.hintsPanel().lines();
        s.panelText = window_.hintsPanel().Text();
        for (const PanelLine& line : s.tutorPanel) {
            // Levels 1 to 3 map to 0 to 2; lines of other kinds are skipped.
            const int level = static_cast<int>(line.kind) - static_cast<int>(PanelLine::Kind::Level1);
            if (level < 0 || level > 2) continue;
            const std::string expected = LevelsOf(view, s.step)[static_cast<std::size_t>(level)];
            // One level line that differs from this step's text makes the flag false.
            s.levelsOfTheStep = s.levelsOfTheStep && line.text == expected;
        }
        s.indiceShown = !window_.widget(ExtraControl::Indice)->isHidden();
        s.solved = window_.jouer().Solved();
        // Read so Check knows whether F1 could reach the window.
        s.active = QApplication::activeWindow() == &window_;
        return s;
    }

    // Returns the text of the first rule that fails, or an empty text. The rule on messages and
    // the rule on typed texts return at once.
    std::string Check(const Snapshot& before, const Snapshot& after, const Action& action,
                      std::size_t messagesBefore) const {
        std::ostringstream fault;
        auto rule = [&](bool holds, const char* what) {
            // Only the first broken rule is written, since later ones find fault no longer empty.
            if (!holds && fault.tellp() == 0) fault << what;
        };
        auto S = [&](Control c) { return after.shown[IndexOf(c)]; };
        // Slots are numbered from 1 in kEdits order: 1 to 4 equality, 5 to 8 substitution, 9 and
        // 10 calculation, 11 and 12 conclusion, 13 to 15 side row.
        auto RO = [&](int slot) { return after.readOnly[static_cast<std::size_t>(slot - 1)]; };
        // True when every slot of the range is read-only.
        auto locked = [&](int first, int last) {
            for (int i = first; i <= last; ++i) {
                if (!RO(i)) return false;
            }
            return true;
        };
        // True when no slot of the range is read-only.
        auto unlocked = [&](int first, int last) {
            for (int i = first; i <= last; ++i) {
                if (RO(i)) return false;
            }
            return true;
        };
        const ReasoningState& st = after.state;
        const Exercise& e = after.exercise;
        const bool isosceles = e.kind == Kind::IsoscelesBaseGiven || e.kind == Kind::IsoscelesApexGiven;
        // The equilateral measures row waits for its property as the isosceles rows do.
        const bool waits = isosceles || e.kind == Kind::Equilateral;
        // A Button1 click during the action: the rules for a new exercise apply instead of those
        // within one.
        const bool newExercise = after.newExercises != before.newExercises;

        // Messages: only the catalogue's, none from "Nouvelle consigne"; a
        // hint asked where the panel has no room, by "Indice" however
        // reached, F1 or F3, comes in one: a hint of the catalogue, filled in.
        for (std::size_t i = messagesBefore; i < messages_.size(); ++i) {
            // A message filled in from a hint template is accepted.
            const bool hint = std::any_of(hints_.begin(), hints_.end(), [&](const auto& pieces) {
                return Fills(messages_[i], pieces);
            });
            // The six kinds bring the messages of the equilateral chain and
            // of the nature row: any text of the messages' header.
            const bool message = std::any_of(messageTemplates_.begin(), messageTemplates_.end(),
                                             [&](const auto& pieces) { return Fills(messages_[i], pieces); });
            // A message is refused only when it is neither a catalogue text nor a filled-in hint
            // or message template.
            if (!catalogue_.count(messages_[i]) && !hint && !message) {
                return "a message outside the catalogue: " + messages_[i];
            }
        }
        // However much was pasted, a box holds no more than its limit.
        for (std::size_t i = 0; i < kEdits.size(); ++i) {
            // Counted in UTF-16 code units, as QLineEdit's limit counts them.
            rule(after.texts[i].size() <= kMaxEntryLength, "a box holds more than its limit");
        }
        rule(after.listText.size() <= kMaxEntryLength, "the list's field holds more than its limit");
        // A hint is owed only if "Indice" was shown and the ask was a click, or F1 with the window
        // active.
        const bool answered = before.indiceShown && (action.key == 0 || before.active);
        // Where the panel has no room, an ask must give exactly one message when owed and none
        // otherwise.
        rule(action.kind != Action::Ask || window_.hintsPanel().HasRoom() ||
                 messages_.size() == messagesBefore + (answered ? 1 : 0),
             "a hint asked where the panel has no room came in no message box, or one came unasked");
        // Where the panel has room, no message may come, and the panel is visible exactly when it
        // holds lines.
        rule(action.kind != Action::Ask || !window_.hintsPanel().HasRoom() ||
                 (messages_.size() == messagesBefore &&
                  window_.hintsPanel().isVisible() == !after.panel.isEmpty()),
             "a hint asked beside the figure came in a message box, or the panel did not show");
        rule(action.kind != Action::Ask || after.focus == before.focus, "asking for a hint moved the focus");
        rule(!newExercise || messages_.size() == messagesBefore,
             "\"Nouvelle consigne\" showed a message");

        // The reasoning state.
        rule(!(st.equalityReasonPending && st.halvingReasonPending), "both reasons pending");
        // A pending equality reason needs a waiting kind, the angle sum, and isoscelesUsed still
        // false.
        rule(!st.equalityReasonPending || (waits && !st.isoscelesUsed && st.reasoningMode == Reasoning::AngleSum),
             "equality reason pending outside kinds 3, 4 and the equilateral kind, or with isoscelesUsed");
        rule(!st.halvingReasonPending || (isosceles && !st.isoscelesUsed && st.reasoningMode == Reasoning::AngleSum),
             "halving reason pending outside kinds 3 and 4, or with isoscelesUsed");
        // The isosceles side row is used only in the two isosceles kinds.
        rule(!st.isoscelesUsed || isosceles, "isoscelesUsed outside kinds 3 and 4");
        // A question of nature whose statement gives the right angle may take the right triangle's road.
        rule(st.reasoningMode != Reasoning::RightTriangle || e.kind == Kind::RightOneAcuteGiven ||
                 e.kind == Kind::Nature,
             "right-triangle reasoning outside kind 2");

        // Before the first exercise, clicks can move only the click areas' hats.
        if (e.kind == Kind::None) {  // before the first exercise only the hats of the click areas move
            rule(st.reasoningMode == Reasoning::None && !st.equalityReasonPending && !st.halvingReasonPending &&
                     !st.isoscelesUsed,
                 "reasoning state moved before the first exercise");
            for (std::size_t i = 0; i < kControlCount; ++i) {
                const Control c = static_cast<Control>(i);
                // The hats chap7 to chap9 are skipped, since clicks on the areas may show them.
                if (c == C::chap7 || c == C::chap8 || c == C::chap9) continue;
                rule(after.shown[i] == LayoutOf(c).shownAtStart, "a control changed before the first exercise");
            }
            // Checks every message so far, and before the first exercise every message so far
            // belongs to this stretch.
            rule(messages_.empty(), "a message before the first exercise");
        } else {
            // Once an exercise exists, the property list never disappears.
            rule(S(C::pptes), "the list is hidden during an exercise");
        }

        // Rows: their controls come and go together, in the order of the chain.
        const bool eqRow = S(C::Edit2), subRow = S(C::Edit6), calcRow = S(C::Edit9),
                   concRow = S(C::Edit11), sideRow = S(C::Edit14);
        // The equality row's boxes, labels and hats appear and disappear together.
        rule(S(C::Edit3) == eqRow && S(C::Edit4) == eqRow && S(C::Label2) == eqRow &&
                 S(C::Label3) == eqRow && S(C::chap5) == eqRow && S(C::chap6) == eqRow,
             "equality row partly shown");
        // Edit1, the first term, belongs only to the angle sum, which has three terms.
        const bool firstTerm = eqRow && st.reasoningMode == Reasoning::AngleSum;
        rule(S(C::Edit1) == firstTerm && S(C::Label1) == firstTerm && S(C::chap4) == firstTerm,
             "equality row's first term does not follow the reasoning");
        // The equality row exists exactly when a reasoning has been chosen, and ppte1 is shown
        // with it.
        rule(eqRow == (st.reasoningMode != Reasoning::None) && S(C::ppte1) == eqRow,
             "equality row or echo shown without a chosen reasoning");
        if (st.reasoningMode != Reasoning::None) {
            const std::string_view sentence =
                st.reasoningMode == Reasoning::AngleSum ? kAngleSumSentence : kRightTriangleSentence;
            // ppte1 repeats the chosen sentence followed by " donc".
            rule(after.ppte1.toStdString() == std::string(sentence) + " donc", "wrong echo in ppte1");
        }
        rule(S(C::Edit7) == subRow && S(C::Edit8) == subRow && S(C::Label5) == subRow &&
                 S(C::Label6) == subRow,
             "substitution row partly shown");
        // Edit5 appears only in the angle sum's substitution row, and Label4 follows it.
        rule(S(C::Edit5) == (subRow && st.reasoningMode == Reasoning::AngleSum) && S(C::Label4) == S(C::Edit5),
             "substitution row's first term does not follow the reasoning");
        rule(S(C::Label7) == calcRow && S(C::chap10) == calcRow && S(C::Edit10) == calcRow,
             "calculation row partly shown");
        rule(S(C::Label10) == concRow && S(C::chap11) == concRow && S(C::Edit12) == concRow,
             "conclusion row partly shown");
        rule(S(C::ppte0) == sideRow && S(C::Edit15) == sideRow && S(C::Label11) == sideRow &&
                 S(C::chap12) == sideRow && S(C::chap13) == sideRow && sideRow == st.isoscelesUsed,
             "isosceles side row partly shown, or shown without isoscelesUsed");
        // The common-measure box and its label belong only to the base-angles kind's side row.
        rule(S(C::Edit16) == (sideRow && e.kind == Kind::IsoscelesBaseGiven) && S(C::Label12) == S(C::Edit16),
             "common measure box shown outside kind 3's side row");
        if (sideRow) {
            rule(after.ppte0.toStdString() == std::string(kIsoscelesSentence) + " donc",
                 "wrong echo in ppte0");
        }
        // Each row opens only once the previous row is shown and locked; a pending reason also
        // holds back the row after it.
        rule(!subRow || (eqRow && locked(1, 4)), "substitution row open before the equality row is done");
        rule(!calcRow || (subRow && locked(5, 8) && !st.equalityReasonPending),
             "calculation row open before the substitution row is done");
        rule(!concRow || (calcRow && locked(9, 10) && !st.halvingReasonPending),
             "conclusion row open before the calculation row is done");
        // Label8 appears only in the calculation row of a kind that waits for its property.
        rule(!S(C::Label8) || (calcRow && waits), "Label8 out of place");
        rule(!S(C::Label9) || (concRow && isosceles), "Label9 out of place");

        // Buttons and locks: a row's cells lock together, its button goes only
        // once they are locked, and a locked row has moved on.
        rule((!S(C::valid2) || eqRow) && (!S(C::valid3) || subRow) && (!S(C::valid4) || calcRow) &&
                 (!S(C::valid5) || concRow) && (!S(C::valid0) || sideRow),
             "a valider button without its row");
        // Within each row, the boxes are either all locked or all unlocked.
        rule((locked(1, 4) || unlocked(1, 4)) && (locked(5, 8) || unlocked(5, 8)) &&
                 (locked(9, 10) || unlocked(9, 10)) && (locked(11, 12) || unlocked(11, 12)) &&
                 (locked(13, 15) || unlocked(13, 15)),
             "a row's cells are not locked together");
        // A row that has lost its button must be fully locked.
        rule((!eqRow || S(C::valid2) || locked(1, 4)) && (!subRow || S(C::valid3) || locked(5, 8)) &&
                 (!calcRow || S(C::valid4) || locked(9, 10)) &&
                 (!concRow || S(C::valid5) || locked(11, 12)) &&
                 (!sideRow || S(C::valid0) || locked(13, 15)),
             "a row lost its button but not its edits");
        // A row whose first box is locked has opened the next row, unless a reason is pending
        // there; the conclusion and side rows need only be shown.
        rule((!RO(1) || subRow) && (!RO(5) || st.equalityReasonPending || calcRow) &&
                 (!RO(9) || st.halvingReasonPending || concRow) && (!RO(11) || concRow) &&
                 (!RO(13) || sideRow),
             "a locked row that did not move on");
        // A pending equality reason leaves the substitution row locked with its button, the list
        // enabled, and no calculation row or Label8.
        rule(!st.equalityReasonPending || (locked(5, 8) && S(C::valid3) && after.listEnabled &&
                                           !calcRow && !S(C::Label8)),
             "equality reason pending but the row is not waiting");
        rule(!st.halvingReasonPending || (locked(9, 10) && S(C::valid4) && after.listEnabled &&
                                          !concRow && !S(C::Label8) && !S(C::Label9)),
             "halving reason pending but the row is not waiting");
        // The list may be disabled only once a reasoning is chosen or the side row is used.
        rule(e.kind == Kind::None || st.reasoningMode != Reasoning::None || st.isoscelesUsed || after.listEnabled,
             "list disabled before any property was chosen");
        rule(after.sideRowPresses == before.sideRowPresses || after.listEnabled,
             "the side row's valider left the list disabled");

        // The hats of the click areas show what the last effective click gave.
        const std::array<bool, 3>& next = st.hatNext;
        // A hat is shown exactly when hatNext is false. Before the first exercise a hidden hat
        // with hatNext false is also accepted. For example, hatNext true requires the hat hidden.
        for (int a = 0; a < 3; ++a) {
            const bool hat = S(static_cast<Control>(IndexOf(C::chap7) + a));
            const bool untouched = e.kind == Kind::None && !hat && !next[static_cast<std::size_t>(a)];
            rule(hat == !next[static_cast<std::size_t>(a)] || untouched, "a hat disagrees with its click area");
        }

        if (newExercise) {
            // A new exercise restores the whole reasoning state, hats included, to the fixed start
            // state.
            rule(st == kNewExerciseState,
                 "reasoning state not reset");
            for (std::size_t i = 0; i < kEdits.size(); ++i) {
                // Every box, the side row's included, is emptied and unlocked.
                rule(after.texts[i].isEmpty() && !after.readOnly[i], "a box not emptied and unlocked");
            }
            // The statement's second line and its hats as the statement has them.
            const Statement statement = StatementOf(e);
            for (std::size_t i = 0; i < kControlCount; ++i) {
                const Control c = static_cast<Control>(i);
                // A new exercise shows the controls of the start and the list. consigne2 appears
                // when the statement gives a first angle, and chap1 to chap3 follow the
                // statement's hats.
                bool expected = LayoutOf(c).shownAtStart || c == C::pptes;
                if (c == C::consigne2) expected = statement.firstGiven.has_value();
                if (c == C::chap1 || c == C::chap2 || c == C::chap3) {
                    expected = statement.hats[static_cast<std::size_t>(IndexOf(c) - IndexOf(C::chap1))];
                }
                rule(after.shown[i] == expected, "a control not as a new exercise leaves it");
            }
            // The list is enabled and shows its prompt.
            rule(after.listEnabled && after.listText.toStdString() == message::kListPrompt,
                 "the list not ready after \"Nouvelle consigne\"");
            rule(after.ppte1.isEmpty(), "ppte1 not emptied");
        } else {
            // Within one exercise nothing drawn changes, and nothing chosen is taken back.
            rule(after.exercise == before.exercise, "the exercise changed within an exercise");
            // The statement's text, its second line and its three hats stay as they were drawn.
            rule(after.statement == before.statement &&
                     after.shown[IndexOf(C::consigne2)] == before.shown[IndexOf(C::consigne2)] &&
                     after.shown[IndexOf(C::chap1)] == before.shown[IndexOf(C::chap1)] &&
                     after.shown[IndexOf(C::chap2)] == before.shown[IndexOf(C::chap2)] &&
                     after.shown[IndexOf(C::chap3)] == before.shown[IndexOf(C::chap3)],
                 "the statement changed within an exercise");
            // None may become a reasoning, but a chosen reasoning never changes.
            rule(before.state.reasoningMode == Reasoning::None || after.state.reasoningMode == before.state.reasoningMode,
                 "the reasoning changed once chosen");
            // Once used, the side row stays used until the next exercise.
            rule(!before.state.isoscelesUsed || after.state.isoscelesUsed, "isoscelesUsed cleared");
            for (std::size_t i = 0; i < kEdits.size(); ++i) {
                // Boxes whose text did not change are left out.
                if (after.texts[i] == before.texts[i]) continue;
                // A text may change only in the box that had the focus, that was unlocked and
                // shown, and only through typing, pasting or a key.
                const bool typedHere = before.focus == edits_[i] && !before.readOnly[i] &&
                                       before.shown[IndexOf(kEdits[i])] &&
                                       (action.kind == Action::Type || action.kind == Action::Paste ||
                                        action.kind == Action::Key);
                if (!typedHere) {
                    return "the text of " + std::string(LayoutOf(kEdits[i]).name) +
                           " changed without being typed into";
                }
            }
            for (int a = 0; a < 3; ++a) {
                const Control hat = static_cast<Control>(IndexOf(C::chap7) + a);
                // Indices 4 to 6 are Edit5 to Edit7, the boxes under the three hats; a hat stays
                // put while its box is locked.
                rule(!before.readOnly[static_cast<std::size_t>(4 + a)] ||
                         after.shown[IndexOf(hat)] == before.shown[IndexOf(hat)],
                     "a hat moved over a locked box");
            }
        }

        // The hints speak only of the step in progress: the tutor follows
        // it after every handler, and each of the panel's lines came in this
        // exercise, on this step; a level is one of this step's levels.
        rule(after.tutorStep == after.step, "the tutor is not on the step in progress");
        // The tutor's lines as plain texts, to compare with the panel's.
        QStringList tutorTexts;
        for (const PanelLine& line : after.tutorPanel) tutorTexts.append(QString::fromStdString(line.text));
        // The panel holds exactly the tutor's lines, in the same order.
        rule(after.panel == tutorTexts, "the hints panel does not hold the tutor's lines");
        QStringList shownLines;
        // Each line passes through HintsPanel::OneLine before joining, as the panel shows them.
        for (const QString& line : after.panel) shownLines.append(HintsPanel::OneLine(line));
        rule(after.panelText == shownLines.join('\n'), "the hints panel's text is not its lines");
        // Lines dated by DateNewLines must come from the present exercise and step.
        for (const auto& [exercise, step] : after.cameIn) {
            rule(exercise == after.newExercises && step == after.step,
                 "the hints panel still shows a line of another step or exercise");
        }
        rule(after.levelsOfTheStep, "a hint level of another step in the panel");
        // Every line but the last is checked, so the invitation may appear only at the end.
        for (qsizetype i = 0; i + 1 < after.panel.size(); ++i) {
            rule(after.panel[i] != QString::fromStdString(std::string(hint::kInvitation)),
                 "the invitation to ask is not the panel's last line");
        }
        // "Indice" is shown exactly while an exercise is under way and not yet solved.
        rule(after.indiceShown == (e.kind != Kind::None && !after.solved),
             "\"Indice\" shown with no exercise to ask about, or hidden during one");
        // No hint line before any exercise exists.
        rule(e.kind != Kind::None || after.panel.isEmpty(), "a hint before the first exercise");

        // The nature row comes only on a question of nature, once its
        // conclusion is locked; "Bravo !" there only for the right nature.
        const bool natureRow = !window_.widget(ExtraControl::natureList)->isHidden();
        // The nature row requires a question of nature whose conclusion is locked and has no
        // button.
        rule(!natureRow || (e.kind == Kind::Nature && concRow && locked(11, 12) && !S(C::valid5)),
             "the nature row shown before the conclusion of a question of nature");
        for (std::size_t i = messagesBefore; i < messages_.size(); ++i) {
            // On a question of nature, "Bravo !" needs the nature list showing the right answer.
            if (messages_[i] == message::kBravo && e.kind == Kind::Nature) {
                rule(natureRow && natures_->currentText().toStdString() == NatureAnswerOf(e).nature,
                     "\"Bravo !\" on a question of nature without its right nature");
            }
        }

        // "Bravo !" closes the exercise.
        for (std::size_t i = messagesBefore; i < messages_.size(); ++i) {
            // Every "Bravo !" of this action is checked against the conclusion row.
            if (messages_[i] == message::kBravo) {
                rule(!S(C::valid5) && locked(11, 12), "\"Bravo !\" left the conclusion row open");
                // texts[10] and texts[11] are Edit11 and Edit12, the conclusion's name and
                // measure.
                const std::string name = after.texts[10].toStdString();
                const std::string measure = after.texts[11].toStdString();
                // Accepts the asked angle's name or its reverse, and the measure followed by "°"
                // or " °". For example, BCA at 65 accepts "BCA" or "ACB" and "65°" or "65 °".
                rule((name == e.angleName3 || name == std::string(e.angleName3.rbegin(), e.angleName3.rend())) &&
                         (measure == e.measureText3 + "°" || measure == e.measureText3 + " °"),
                     "\"Bravo !\" for a wrong conclusion");
            }
        }
        // Empty when every rule held.
        return fault.str();
    }

    // Adds to stats: actions, exercises, exercises drawn per kind, messages, and "Bravo !" per
    // kind.
    void Count(const Snapshot& before, const Snapshot& after, std::size_t messagesBefore) {
        ++stats["actions"];
        if (after.newExercises != before.newExercises) ++stats["exercises"];
        // The kind is that of the exercise just drawn, read from the snapshot after the action.
        if (after.newExercises != before.newExercises) ++stats[std::string("drawn (") + NameOf(after.exercise.kind) + ")"];
        for (std::size_t i = messagesBefore; i < messages_.size(); ++i) {
            ++stats["messages"];
            if (messages_[i] == message::kBravo) {
                // Counted under the kind's key, which the closing check reads through
                // BravoCounter.
                ++stats[BravoCounter(after.exercise.kind)];
            }
        }
    }

    // Keeps a short readable line for each action, for the failure report.
    void Log(long n, const Action& a) {
        std::ostringstream line;
        line << "#" << n << " " << a.note;
        if (a.kind == Action::Click) line << " at (" << a.point.x() << "," << a.point.y() << ")";
        if (a.kind == Action::Type || a.kind == Action::Paste) {
            const std::string t = a.text.toStdString();
            // The byte count covers the whole text; at most its first 60 bytes are shown.
            line << " [" << t.size() << " bytes] \"" << t.substr(0, 60) << (t.size() > 60 ? "...\"" : "\"");
        }
        // Key and modifiers together, as a shortcut's name, for example Ctrl+A.
        if (a.kind == Action::Key) line << " " << QKeySequence(a.key | a.modifiers).toString().toStdString();
        if (a.kind == Action::Pick) line << " item " << a.item;
        log_.push_back(line.str());
        // Keeps the last 40 actions.
        if (log_.size() > 40) log_.pop_front();
    }

    // Reports the failure with a command that replays the seed up to the failing action: n + 1
    // actions, so that action runs last.
    void Fail(long n, const std::string& fault) {
        std::ostringstream out;
        out << "seed " << seed_ << ", action #" << n << ": " << fault
            << "\nreplay: TRIBULO_MONKEY_SEED=" << seed_ << " TRIBULO_MONKEY_ACTIONS=" << n + 1
            << " monkey_test\nlast actions:\n";
        for (const std::string& line : log_) out << "  " << line << "\n";
        const Exercise& e = window_.jouer().exercise();
        out << "exercise: " << NameOf(e.kind) << ", " << e.triangleName << ", " << e.measureText1 << "/"
            << e.measureText2 << "/" << e.measureText3 << "\nlast messages:\n";
        // The last five messages, or all of them if fewer.
        for (std::size_t i = messages_.size() > 5 ? messages_.size() - 5 : 0; i < messages_.size(); ++i) {
            out << "  " << messages_[i] << "\n";
        }
        // A non-fatal failure, so the test still prints its summary; Run then returns false.
        ADD_FAILURE() << out.str();
    }

    std::uint64_t seed_;
    long actions_;
    bool everyKind_;
    // Drives the choice of actions and the texts.
    std::mt19937_64 rng_;
    // Drives only the hint asks, so asking leaves rng_'s sequence untouched.
    std::mt19937_64 hintRng_;
    // Declared before window_, which is built with it.
    SeededRandom random_;
    // Declared before window_, whose message callback appends to it.
    std::vector<std::string> messages_;
    MainWindow window_;
    QWidget* area_ = nullptr;
    QComboBox* list_ = nullptr;
    QComboBox* natures_ = nullptr;
    std::array<QLineEdit*, kEdits.size()> edits_{};
    int newExercises_ = 0;
    int sideRowPresses_ = 0;
    // The actions still queued by Solve; Next takes them one at a time.
    std::deque<Action> plan_;
    std::deque<std::string> log_;
    PupilTexts texts_;
    // Built once per monkey, read by Check for every message.
    const std::set<std::string> catalogue_ = Catalogue();
    const std::vector<std::vector<std::string>> hints_ = HintTemplates();
    // Empty unless every kind is played.
    std::vector<std::vector<std::string>> messageTemplates_;
};

// The offscreen platform says, at every popup, that it cannot grab the
// keyboard or raise a window; those lines would drown the log.
QtMessageHandler previousHandler = nullptr;
// Drops only lines beginning with that text; every other line goes to the handler that was
// installed before.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("This plugin does not support")) return;
    previousHandler(type, context, text);
}

// Runs each seed on a new monkey and a new window, stopping at the first failure, then prints the
// totals and, on long runs, checks that every kind was solved.
TEST(Monkey, keepsEveryRuleThroughRandomPupilSequences) {
    // Closing the window by "Quitter" must not end the application, since ReopenIfClosed shows it
    // again.
    QApplication::setQuitOnLastWindowClosed(false);
    // The previous handler is kept for QuietOffscreen to pass lines on to and for restoring at the
    // end.
    previousHandler = qInstallMessageHandler(QuietOffscreen);
    // Without hint templates, every hint shown in a message box would count as a message outside
    // the catalogue.
    ASSERT_FALSE(HintTemplates().empty()) << "no hints read from " << TRIBULO_HINTS_HEADER;
    const long actions = EnvOr("TRIBULO_MONKEY_ACTIONS", 5000);
    long first = EnvOr("TRIBULO_MONKEY_FIRST_SEED", 1);
    long seeds = EnvOr("TRIBULO_MONKEY_SEEDS", 20);
    const char* kinds = std::getenv("TRIBULO_MONKEY_KINDS");
    // Six kinds only for the exact value "every"; any other value plays the four default kinds.
    const bool everyKind = kinds && std::string(kinds) == "every";
    // A single seed overrides both the first seed and the count.
    if (std::getenv("TRIBULO_MONKEY_SEED")) {
        first = EnvOr("TRIBULO_MONKEY_SEED", 1);
        seeds = 1;
    }
    const auto start = std::chrono::steady_clock::now();
    std::map<std::string, long> totals;
    // Seeds from first to first + seeds - 1.
    for (long seed = first; seed < first + seeds; ++seed) {
        Monkey monkey(static_cast<std::uint64_t>(seed), actions, everyKind);
        const auto seedStart = std::chrono::steady_clock::now();
        const bool ok = monkey.Run();
        std::printf("seed %ld: %ld actions, %.1f s\n", seed, monkey.stats["actions"],
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - seedStart).count());
        std::fflush(stdout);
        // Every statistic is summed over the seeds run.
        for (const auto& [key, value] : monkey.stats) totals[key] += value;
        // The first failing seed ends the loop; its report holds the replay command.
        if (!ok) break;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ostringstream summary;
    // The last seed shown is the end of the range asked for, even when a failure ended the loop
    // sooner.
    summary << "monkey: seeds " << first << ".." << first + seeds - 1 << ", " << seconds << " s";
    for (const auto& [key, value] : totals) summary << ", " << key << " " << value;
    std::printf("%s\n", summary.str().c_str());
    // Also saved as a property of the test in its report.
    RecordProperty("summary", summary.str());
    // The previous handler is put back so later tests log as before.
    qInstallMessageHandler(previousHandler);

    // The pupil who knows the answers must get through every kind of exercise;
    // if it never does, the chain is broken somewhere. A short run may miss a
    // kind by chance, so it checks only when asked, on a seed known to reach all.
    if (!HasFailure() && (totals["actions"] >= 20000 || EnvOr("TRIBULO_MONKEY_EVERY_KIND", 0) != 0)) {
        // The four default kinds, plus Equilateral and Nature when all six were played.
        std::vector<Kind> played(kKinds.begin(), kKinds.end());
        if (everyKind) played.insert(played.end(), {Kind::Equilateral, Kind::Nature});
        // Each kind played must have reached "Bravo !" at least once over all seeds.
        for (Kind kind : played) EXPECT_GT(totals[BravoCounter(kind)], 0) << NameOf(kind);
    }
}

}  // namespace
}  // namespace tribulo::testing
