// The pupil the page's tests play, worked out on the desktop's side: the
// session on the tests' in-memory screen, never the page's code.
//
//   web_pupil play CODE EXERCISES SEED   a random pupil over the series'
//       first exercises: right rows, spoilt rows, hints, hats, stray
//       entries, each as the page's primitive actions, and after each
//       exercise what the screen then holds (messages, hints, tally, every
//       control's text and visibility).
//   web_pupil solve KIND                 an exercise of the kind (1 to 6) solved
//       with the three hint levels and one refused try on the way.
//   web_pupil series                     a six-character code and two of
//       seven, with the statements of their first exercises.
//
// Everything is written as one JSON object on standard output.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exercise/series.h"
#include "reasoning/rows.h"
#include "screen/layout.h"
#include "session/next_row.h"
#include "session/session.h"
#include "support/memory_screen.h"
#include "texts/bilans.h"
#include "texts/fill.h"
#include "texts/messages.h"
#include "web/json.h"

namespace tribulo {
namespace {

using testing::MemoryScreen;

std::string NameOf(Control c) { return std::string(LayoutOf(c).name); }
std::string NameOf(ExtraControl c) { return std::string(LayoutOf(c).name); }

class Pupil {
public:
    explicit Pupil(const Series& series) : random_(RandomOf(series)), session_(screen_, random_) {
        session_.jouer().SetKinds(series.kinds);
        session_.jouer().SetMeasures(series.measures);
        session_.SetSeries(series);
        session_.Start();
    }

    void Press(Control c) {
        Act("press", NameOf(c));
        Keep(session_.Press(c));
    }
    void Press(ExtraControl c) {
        Act("press", NameOf(c));
        Keep(session_.Press(c));
    }
    void Type(Control c, const std::string& text) {
        if (!screen_.Editable(c)) return;
        Act("type", NameOf(c), text);
        screen_.SetText(c, text);
        if (c == Control::pptes) Keep(session_.ListChanged());
    }
    void Type(ExtraControl c, const std::string& text) {
        const auto& s = screen_.at(c);
        if (!s.shown || s.readOnly) return;
        Act("type", NameOf(c), text);
        screen_.SetText(c, text);
        for (ExtraControl box : kNatureReasonBoxes) {
            if (c == box) session_.NatureReasonChanged();
        }
    }
    void Hat(Control zone) {
        Act("hat", NameOf(zone));
        Keep(session_.HatArea(zone));
    }
    void Hint() {
        Act("hint", "");
        Keep(session_.AskHint(true));
        std::string lines = "[";
        for (const std::string& line : panel_) lines += (lines.size() > 1 ? "," : "") + json::Quoted(line);
        hintPanels_.push_back(lines + "]");
    }
    // The hints panel after each hint asked, in order.
    std::string HintPanels() const {
        std::string out = "[";
        for (const std::string& p : hintPanels_) out += (out.size() > 1 ? "," : "") + p;
        return out + "]";
    }

    // The next row as the last hint shows it, hats and all; `spoil` puts a
    // wrong text in one of its boxes first.
    bool NextRow(std::optional<std::string> spoil = std::nullopt, std::size_t which = 0) {
        const Jouer& j = session_.jouer();
        const std::optional<tribulo::NextRow> row = NextRowOf(j.exercise(), j.state().reasoningMode, j.step());
        if (!row) return false;
        if (row->sentence) {
            Type(Control::pptes, spoil ? *spoil : std::string(*row->sentence));
            return true;
        }
        if (!row->natureRow.empty()) {
            for (std::size_t i = 0; i < row->natureRow.size(); ++i) {
                const auto& [c, text] = row->natureRow[i];
                std::string entry = spoil && i == which % row->natureRow.size() ? *spoil : text;
                // The list of natures takes only its own words (none picked is "").
                if (c == ExtraControl::natureList && entry != text) {
                    entry = entry.size() % 6 == 5 ? std::string() : std::string(kNatureWords[entry.size() % 6]);
                }
                Type(c, entry);
            }
            Press(ExtraControl::validNature);
            return true;
        }
        for (std::size_t i = 0; i < row->boxes.size(); ++i) {
            const auto& [c, text] = row->boxes[i];
            Type(c, spoil && i == which % row->boxes.size() ? *spoil : text);
        }
        if (row->button == Control::valid3) {
            const Exercise& e = j.exercise();
            const ControlTables& tables = j.tables();
            for (const HatArea& a : kHatAreas) {
                const std::string& text = screen_.Text(tables.EditSlot(TermSlot(kSubstitutionRow, a.term)));
                const bool name = text == e.angleName1 || text == e.angleName2 || text == e.angleName3;
                const HatIndex hat = kSubstitutionRow.hats[static_cast<std::size_t>(a.term)];
                if (screen_.IsShown(tables.Hat(hat)) != name) Hat(tables.Zone(a.area));
            }
        }
        Press(row->button);
        return true;
    }

    // What the screen holds now, and the messages since the last look.
    std::string Snapshot() {
        std::string out = "{\"messages\":[";
        for (std::size_t i = messagesSeen_; i < screen_.messages.size(); ++i) {
            if (i > messagesSeen_) out += ',';
            json::Quote(out, screen_.messages[i].text);
        }
        messagesSeen_ = screen_.messages.size();
        out += "],\"panel\":[";
        for (std::size_t i = 0; i < panel_.size(); ++i) {
            if (i) out += ',';
            json::Quote(out, panel_[i]);
        }
        out += "],\"tally\":";
        json::Quote(out, tally_);
        out += ",\"bilan\":";
        json::Quote(out, bilan_);
        out += ",\"controls\":{";
        bool first = true;
        auto control = [&](std::string_view name, const MemoryScreen::ControlState& s, ControlKind kind) {
            if (!std::exchange(first, false)) out += ',';
            json::Quote(out, name);
            out += ":[";
            out += s.shown ? "true," : "false,";
            const bool hasText = kind == ControlKind::Edit || kind == ControlKind::Echo ||
                                 kind == ControlKind::List || kind == ControlKind::Label ||
                                 kind == ControlKind::Choice;
            json::Quote(out, hasText ? s.text : "");
            out += ']';
        };
        for (const ControlLayout& row : Layout()) control(row.name, screen_.at(row.control), row.kind);
        for (const ExtraControlLayout& row : ExtraLayout()) {
            // "Indice" follows the session's outcome, not the screen.
            if (row.control != ExtraControl::Indice) control(row.name, screen_.at(row.control), row.kind);
        }
        out += "}}";
        return out;
    }

    MemoryScreen& screen() { return screen_; }
    Session& session() { return session_; }
    std::string TakeActions() { return std::exchange(actions_, ""); }

private:
    void Act(std::string_view action, std::string_view control, std::optional<std::string> text = std::nullopt) {
        if (!actions_.empty()) actions_ += ',';
        actions_ += "{\"a\":";
        json::Quote(actions_, action);
        actions_ += ",\"c\":";
        json::Quote(actions_, control);
        if (text) {
            actions_ += ",\"t\":";
            json::Quote(actions_, *text);
        }
        actions_ += '}';
    }
    void Keep(const Outcome& outcome) {
        if (!outcome.panel.empty() || outcome.answer || outcome.tally) {
            panel_.clear();
            for (const PanelLine& line : outcome.panel) panel_.push_back(line.text);
        }
        if (outcome.tally) tally_ = *outcome.tally;
        if (outcome.bilan) bilan_ = Fill(bilans::kBilanLine, {{"code", *outcome.bilan}});
    }

    MemoryScreen screen_;
    PortableRandom random_;
    Session session_;
    std::string actions_;
    std::vector<std::string> panel_;
    std::string tally_;
    std::string bilan_;  // the line under the window, from the first "Bravo !" on
    std::size_t messagesSeen_ = 0;
    std::vector<std::string> hintPanels_;
};

// What pupils type wrong: a near miss of the right text, or something else.
std::string Spoilt(PortableRandom& r, const Exercise& e) {
    static const char* const kJunk[] = {"", " ", "180", "90", "x", "×", "*", "1 8 0", "é", "<b>", "\"'\\",
                                        "60+60", "🙂", "%00"};
    switch (r.Draw(4)) {
        case 0: return e.angleName1 + (r.Draw(2) ? "1" : " ");
        case 1: return e.angleName3.substr(0, 2);
        case 2: return std::to_string(r.Draw(200));
        default: return kJunk[r.Draw(static_cast<int>(std::size(kJunk)))];
    }
}

int Play(const Series& series, int exercises, std::uint64_t seed) {
    Pupil pupil(series);
    PortableRandom r(seed);
    std::cout << "{\"code\":" << json::Quoted(CodeOf(series)) << ",\"exercises\":[";
    static const Control kZones[] = {Control::zone1, Control::zone2, Control::zone3};
    for (int n = 0; n < exercises; ++n) {
        pupil.Press(Control::Button1);
        for (int step = 0; step < 40 && !pupil.session().jouer().Solved(); ++step) {
            const Exercise& e = pupil.session().jouer().exercise();
            const int roll = r.Draw(100);
            if (roll < 50) {
                pupil.NextRow();
            } else if (roll < 65) {
                pupil.NextRow(Spoilt(r, e), static_cast<std::size_t>(r.Draw(4)));
            } else if (roll < 80) {
                pupil.Hint();
            } else if (roll < 88) {
                const Control zone = kZones[r.Draw(3)];
                if (pupil.screen().IsShown(Control::Edit6)) pupil.Hat(zone);
            } else {
                // A stray entry in any box the pupil can type into.
                std::vector<Control> open;
                for (const ControlLayout& row : Layout()) {
                    if (row.kind == ControlKind::Edit && pupil.screen().Editable(row.control)) open.push_back(row.control);
                }
                if (!open.empty()) pupil.Type(open[r.Draw(static_cast<int>(open.size()))], Spoilt(r, e));
            }
        }
        if (r.Draw(3) == 0) pupil.Hint();
        std::cout << (n ? "," : "") << "{\"actions\":[" << pupil.TakeActions() << "],\"after\":" << pupil.Snapshot()
                  << '}';
    }
    std::cout << "]}\n";
    return 0;
}

// An exercise of the kind, solved: the three hint levels on its first row
// of boxes, with a refused try between the second and the third (the last
// level waits for a new try), then every row right.
int Solve(const Series& series) {
    Pupil pupil(series);
    pupil.Press(Control::Button1);
    pupil.NextRow();  // the property: the first row of boxes opens
    pupil.Hint();
    pupil.Hint();
    pupil.NextRow(std::string("x"));
    pupil.Hint();  // the refused try in words
    pupil.Hint();  // the last level
    while (!pupil.session().jouer().Solved()) {
        if (!pupil.NextRow()) return 1;
    }
    std::cout << "{\"code\":" << json::Quoted(CodeOf(series)) << ",\"kind\":"
              << static_cast<int>(pupil.session().jouer().exercise().kind) << ",\"actions\":[" << pupil.TakeActions()
              << "],\"hints\":" << pupil.HintPanels() << ",\"after\":" << pupil.Snapshot() << "}\n";
    return 0;
}

// A code of the four kinds (six characters) and two of a teacher's kinds
// (seven), each with the statements of its first exercises as the screen shows them.
int SeriesCodes() {
    // Each link as a teacher writes it, and the series it must draw: a code
    // of six characters, two of eight, and one of seven that earlier
    // versions printed, still read.
    const std::pair<std::string, Series> links[] = {
        {"2222GA", *SeriesOfCode("2222GA")},
        {CodeOf(Series{KindSet::Every(), 4242, Measures::Any}), Series{KindSet::Every(), 4242, Measures::Any}},
        {CodeOf(Series{KindSet().With(Kind::Nature).With(Kind::Equilateral), 99, Measures::Easy}),
         Series{KindSet().With(Kind::Nature).With(Kind::Equilateral), 99, Measures::Easy}},
        {"2223WCF", *SeriesOfCode("2223WCF")},
    };
    std::cout << "{\"series\":[";
    bool first = true;
    for (const auto& [link, s] : links) {
        Pupil pupil(s);
        std::cout << (std::exchange(first, false) ? "" : ",") << "{\"link\":" << json::Quoted(link)
                  << ",\"code\":" << json::Quoted(CodeOf(s)) << ",\"statements\":[";
        for (int n = 0; n < 4; ++n) {
            pupil.Press(Control::Button1);
            std::cout << (n ? "," : "") << '[';
            for (Control c : {Control::consigne1, Control::consigne2, Control::consigne3, Control::consigne4}) {
                std::cout << (c == Control::consigne1 ? "" : ",") << json::Quoted(pupil.screen().Text(c));
            }
            std::cout << ']';
        }
        std::cout << "]}";
    }
    std::cout << "]}\n";
    return 0;
}

}  // namespace
}  // namespace tribulo

int main(int argc, char** argv) {
    using namespace tribulo;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "series") return SeriesCodes();
    if (mode == "solve" && argc > 2) {
        const int kind = std::atoi(argv[2]);
        if (kind < 1 || kind > 6) return 2;
        return Solve(Series{KindSet().With(static_cast<Kind>(kind)), 31, Measures::Any});
    }
    const std::optional<Series> series = argc > 2 ? SeriesOfCode(argv[2]) : std::nullopt;
    if (mode == "play" && series && argc > 4) {
        return Play(*series, std::atoi(argv[3]), std::strtoull(argv[4], nullptr, 10));
    }
    std::cerr << "usage: web_pupil play CODE EXERCISES SEED | solve KIND | series\n";
    return 2;
}
