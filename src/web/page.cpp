/*
 * Runs the pupil's session for the web page. The constructor picks a Series from the link, seeds a
 * PortableRandom from it, and sets up a Session that draws on a WebScreen. Each entry point turns
 * a control's name into a WebScreen index, checks that the control is shown and usable, passes the
 * action to Session, and returns Render's JSON. Render sends only what changed since the previous
 * call. It also stores state that later calls read: the hint angle, whether "Indice" is offered,
 * the bilan code, and the drawn figure. Hint, RepeatHint and LitVertex therefore depend on an
 * earlier Render.
 */
#include "web/page.h"

#include <cstdio>

#include "reasoning/rows.h"
#include "session/spoken_again.h"
#include "texts/bilans.h"
#include "texts/controls.h"
#include "texts/fill.h"
#include "texts/messages.h"
#include "texts/speech.h"
#include "texts/statement.h"
#include "texts/teacher.h"
#include "texts/web.h"
#include "web/json.h"
#include "web/page_json.h"

namespace tribulo {
namespace {

using json::Quote;
using namespace page_json;

// What a box holds at most, as the page's boxes and the desktop's cut it:
// kMaxEntryLength characters, cut at a character's first byte.
std::string_view Cut(std::string_view text) {
    // Counts characters as the link's Quoted does. It returns the prefix that ends just before the
    // first byte of character kMaxEntryLength + 1, so a multi-byte character is never split.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++characters > static_cast<std::size_t>(kMaxEntryLength)) return text.substr(0, i);
    }
    return text;
}

Series SeriesOfLink(const Link& link, std::uint64_t freshNumber) {
    // A series named in the link wins. Otherwise a fresh series is drawn from freshNumber over the
    // link's kinds, or over all kinds when the link gives none.
    if (link.series) return *link.series;
    return FreshSeries(link.kinds.value_or(KindSet::All()), freshNumber);
}

}  // namespace

// Members are built in their declaration order in page.h. This lets series_ read the already-read
// link_, and lets session_ receive screen_ and random_ after both exist. Reordering those members
// would break this.
Page::Page(std::string_view fragment, std::uint64_t freshNumber)
    : link_(ReadLink(fragment)),
      series_(SeriesOfLink(link_, freshNumber)),
      random_(RandomOf(series_)),
      session_(screen_, random_) {
    // Kinds, measures and the series are given to the session here. The session is started only
    // later, in Begin.
    session_.jouer().SetKinds(series_.kinds);
    session_.jouer().SetMeasures(series_.measures);
    session_.SetSeries(series_);
}

// Main controls are searched before the extra ones. Press and Type rely on WebScreen::Index
// placing extras at kControlCount and above.
std::optional<std::size_t> Page::IndexOfName(std::string_view name) const {
    for (const ControlLayout& row : Layout()) {
        if (row.name == name) return WebScreen::Index(row.control);
    }
    for (const ExtraControlLayout& row : ExtraLayout()) {
        if (row.name == name) return WebScreen::Index(row.control);
    }
    return std::nullopt;
}

std::string Page::Describe() const {
    std::string out = "{";
    Key(out, "controls"), out += '[';
    for (const ControlLayout& row : Layout()) {
        // A comma is added before every entry except one that directly follows the opening "[".
        if (out.back() != '[') out += ',';
        ControlJson(out, row);
    }
    for (const ExtraControlLayout& row : ExtraLayout()) {
        out += ',';
        ControlJson(out, row);
    }
    out += ']';
    Key(out, "listItems"), Strings(out, screen_.listItems());
    Key(out, "natureWords"), Strings(out, kNatureWords);
    // Ctrl+Up in a box of the substitution row is its click area's.
    Key(out, "hatKeys"), out += '[';
    const ControlTables& tables = session_.jouer().tables();
    for (const HatArea& a : kHatAreas) {
        if (out.back() != '[') out += ',';
        // Each pair is [substitution box index, click area index] for one term. This is the same
        // mapping Hat applies to a Ctrl+Up from a box.
        out += '[' + std::to_string(WebScreen::Index(tables.EditSlot(TermSlot(kSubstitutionRow, a.term)))) + ',' +
               std::to_string(WebScreen::Index(tables.Zone(a.area))) + ']';
    }
    out += ']';
    Key(out, "area"), out += '[' + std::to_string(kAreaWidth) + ',' + std::to_string(kAreaHeight) + ']';
    Key(out, "figureArea"), out += '[' + std::to_string(kFigureAreaLeft) + ',' + std::to_string(kFigureAreaTop) +
                                   ',' + std::to_string(kFigureAreaGap) + ']';
    Key(out, "figureSides"), out += '[', Number(out, kFigureMinSide), out += ',', Number(out, kFigureMaxSide),
        out += ']';
    Key(out, "pixelHeight"), out += std::to_string(kWindowPixelHeight);
    Key(out, "maxEntry"), out += std::to_string(kMaxEntryLength);
    // null means the link gave no zoom or gave "auto".
    Key(out, "zoom"), link_.zoom ? Number(out, *link_.zoom) : void(out += "null");
    Key(out, "maxZoom"), Number(out, kLinkMaxZoom);
    Key(out, "problem"), Quote(out, link_.problem);
    Key(out, "texts"), out += '{';
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"title", web_text::kPageTitle},        {"ok", web_text::kOk},
        {"messageTitle", web_text::kMessageTitle}, {"quitTitle", web_text::kQuitTitle},
        {"startAgain", web_text::kStartAgain},   {"hints", web_text::kHintsName},
        {"figure", figure_text::kFigure},        {"tally", control_text::kTallyName},
        {"listTop", speech::kListTop},           {"listBottom", speech::kListBottom},
        {"hintsTop", speech::kHintsTop},         {"hintsBottom", speech::kHintsBottom},
        {"closeMessageFirst", speech::kCloseMessageFirst}, {"bilan", bilans::kBilanName},
    };
    for (const auto& [key, text] : texts) Key(out, key), Quote(out, text);
    // Closes the texts object and then the outer object.
    out += "}}";
    return out;
}

std::string Page::Begin() {
    // Only the first call starts the session. Any later call just renders whatever changes are
    // pending.
    if (!started_) {
        started_ = true;
        session_.Start();
    }
    return Render(Outcome{});
}

std::string Page::Press(std::string_view control) {
    const std::optional<std::size_t> index = IndexOfName(control);
    // An unknown name does nothing to the session, but the reply still carries any pending screen
    // changes.
    if (!index) return Render(Outcome{});
    std::vector<std::string> speak;
    Outcome outcome;
    if (*index < kControlCount) {
        const auto c = static_cast<tribulo::Control>(*index);
        // A hidden control cannot be pressed, even if the page sends its name.
        if (!screen_.IsShown(c)) return Render(Outcome{});
        outcome = session_.Press(c);
        // The statement is spoken after Press has run, so it is the statement of the exercise the
        // press left on screen.
        if (c == Control::Button1) speak.push_back(SpokenStatement(session_.jouer().exercise()));
    } else {
        const auto c = static_cast<ExtraControl>(*index - kControlCount);
        if (!screen_.IsShown(c)) return Render(Outcome{});
        outcome = session_.Press(c);
    }
    return Render(outcome, std::move(speak));
}

std::string Page::Type(std::string_view control, std::string_view text) {
    const std::optional<std::size_t> index = IndexOfName(control);
    if (!index) return Render(Outcome{});
    const ControlLayout* row = *index < kControlCount ? &Layout()[*index] : nullptr;
    // Only main controls have a row in Layout(). An extra control's kind comes from ExtraLayout(),
    // offset by kControlCount.
    const ControlKind kind = row ? row->kind : ExtraLayout()[*index - kControlCount].kind;
    const WebScreen::State& now = screen_.at(*index);
    // Only what a pupil can type into: a box shown and not locked, the list enabled.
    if (!now.shown || now.readOnly || (kind != ControlKind::Edit && kind != ControlKind::List &&
                                       kind != ControlKind::Choice)) {
        return Render(Outcome{});
    }
    // Typing into the list's field is ignored while the list is disabled.
    if (kind == ControlKind::List && !screen_.listEnabled()) return Render(Outcome{});
    const std::string entry(Cut(text));
    // Typed also updates the drawn copy, so the pupil's own text is not sent back to the page as a
    // change.
    screen_.Typed(*index, entry);
    if (kind == ControlKind::List) return Render(session_.ListChanged());
    // Only the nature-reason boxes notify the session. Other boxes just keep their text.
    for (ExtraControl box : kNatureReasonBoxes) {
        if (*index == WebScreen::Index(box)) session_.NatureReasonChanged();
    }
    return Render(Outcome{});
}

std::string Page::Hat(std::string_view control) {
    // index is a std::optional, so an unknown name (nullopt) never equals an index in either loop
    // below.
    std::optional<std::size_t> index = IndexOfName(control);
    const ControlTables& tables = session_.jouer().tables();
    for (const HatArea& a : kHatAreas) {
        // A Ctrl+Up from a substitution box is redirected to the click area above that box, before
        // the click areas are matched.
        if (index == WebScreen::Index(tables.EditSlot(TermSlot(kSubstitutionRow, a.term)))) {
            index = WebScreen::Index(tables.Zone(a.area));
        }
    }
    for (const HatArea& a : kHatAreas) {
        const tribulo::Control zone = tables.Zone(a.area);
        if (index == WebScreen::Index(zone)) return Render(session_.HatArea(zone));
    }
    return Render(Outcome{});
}

std::string Page::Hint(bool panelHasRoom) {
    // indiceOffered_ is set by an earlier Render. When "Indice" is not offered, the reply explains
    // why: either no exercise yet, or the exercise is already solved.
    if (!indiceOffered_) {
        return Say(session_.jouer().exercise().kind == Kind::None ? speech::kNothingToAskYet
                                                                  : speech::kNothingToAskSolved);
    }
    Outcome outcome = session_.AskHint(panelHasRoom);
    std::vector<std::string> speak;
    if (outcome.answer) {
        // A hint shown in a message box is also spoken, with a lead-in taken from kHintInBox.
        if (outcome.answerInMessageBox) {
            speak.push_back(Fill(speech::kHintInBox, {{"indice", outcome.answer->text}}));
            screen_.ShowMessage(outcome.answer->text);
        } else {
            speak.push_back(outcome.answer->text);
        }
    }
    return Render(outcome, std::move(speak));
}

// The last hint itself: not the invitation to ask, nor the request to try
// first, which points at the hint before it.
std::string Page::RepeatHint(bool panelHasRoom) {
    const std::vector<PanelLine> lines = session_.tutor().Panel();
    // The panel is scanned from its last line backwards, so the newest real hint is found first.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->kind == PanelLine::Kind::Invitation || line->kind == PanelLine::Kind::TryFirst) continue;
        // With room in the panel the hint is spoken. Otherwise it is shown in a message box.
        if (panelHasRoom) return Say(line->text);
        screen_.ShowMessage(line->text);
        return Render(Outcome{});
    }
    // If "Indice" is offered but no hint has been given yet, the reply says so. Otherwise Hint
    // explains why nothing can be asked.
    if (indiceOffered_) return Say(speech::kNoHintYet);
    return Hint(panelHasRoom);
}

// F2: what the desktop says again.
std::string Page::RepeatStatement() {
    // bilanCode_ stays empty until Render first receives a bilan. An empty result from SpokenAgain
    // becomes kNoStatementYet.
    const std::string said = SpokenAgain(session_.jouer().exercise(), CodeOf(series_), session_.exerciseNumber(),
                                         bilanCode_);
    return Say(said.empty() ? speech::kNoStatementYet : said);
}

std::string Page::Say(std::string_view sentence) { return Render(Outcome{}, {std::string(sentence)}); }

int Page::LitVertex(std::string_view focusedText) const {
    const Exercise& e = session_.jouer().exercise();
    // Without an exercise nothing is lit.
    if (e.kind == Kind::None) return -1;
    const TriangleFacts facts = FactsOf(e);
    std::optional<int> vertex = AngleNamedBy(facts, focusedText);
    // The focused box's text comes first. The last hint's angle, kept by Render, is used only when
    // that text names no angle.
    if (!vertex && hintAngle_) vertex = AngleNamedBy(facts, *hintAngle_);
    return vertex.value_or(-1);
}

std::string Page::Render(const Outcome& outcome, std::vector<std::string> speak) {
    const Jouer& jouer = session_.jouer();
    const Exercise& e = jouer.exercise();
    // TakeChanges clears what it returns, so each change reaches the page in exactly one reply.
    WebScreen::Changes changes = screen_.TakeChanges();
    std::string out = "{";
    Key(out, "c"), out += '[';
    for (std::size_t i : changes.controls) {
        if (out.back() != '[') out += ',';
        const WebScreen::State& s = screen_.at(i);
        // Each changed control is sent as [index, shown, text, readOnly].
        out += '[' + std::to_string(i) + ',' + (s.shown ? "true," : "false,");
        Quote(out, s.text);
        out += s.readOnly ? ",true]" : ",false]";
    }
    out += ']';
    Key(out, "focus"), out += changes.focus ? std::to_string(*changes.focus) : "null";
    Key(out, "listEnabled"), out += screen_.listEnabled() ? "true" : "false";
    if (changes.listItems) Key(out, "items"), Strings(out, *changes.listItems);
    Key(out, "messages"), Strings(out, changes.messages);
    // Once the message that asks for clicks is closed, the keys are said.
    for (const std::string& m : changes.messages) {
        if (m == message::kContinueSubstitution) Key(out, "afterMessages"), Quote(out, speech::kHatsByKeyboard);
    }
    if (changes.closed) {
        Key(out, "quit"), Quote(out, e.kind == Kind::None ? web_text::kQuitNothing : session_.tutor().tally().Text());
    }
    // The panel fields are written only when the outcome touches the panel. This keeps hintAngle_
    // and indiceOffered_ unchanged after an empty Outcome, such as the one Say sends.
    if (outcome.answer || !outcome.panel.empty() || outcome.tally) {
        std::vector<std::string> lines;
        for (const PanelLine& line : outcome.panel) lines.push_back(line.text);
        Key(out, "panel"), Strings(out, lines);
        Key(out, "indice"), out += outcome.indiceOffered ? "true" : "false";
        hintAngle_ = outcome.angleToLight;
        indiceOffered_ = outcome.indiceOffered;
    }
    if (outcome.tally) Key(out, "tally"), Quote(out, *outcome.tally);
    // A bilan is sent only when its code differs from the last one sent, so repeating the same
    // bilan does not repeat the line.
    if (outcome.bilan && *outcome.bilan != bilanCode_) {
        bilanCode_ = *outcome.bilan;
        Key(out, "bilan"), Quote(out, Fill(bilans::kBilanLine, {{"code", bilanCode_}}));
    }
    const int n = session_.exerciseNumber();
    const std::string code = CodeOf(series_);
    // A fresh series is named from its first exercise on; one the link
    // gives, from the start.
    Key(out, "series"), Quote(out, n != 0        ? Fill(teacher::kSeriesLine, {{"code", code}, {"n", std::to_string(n)}})
                                   : link_.series ? Fill(teacher::kSeriesLineStart, {{"code", code}})
                                                  : std::string());

    // The figure, when its triangle or its solved state changed.
    std::optional<TriangleFacts> facts;
    // Without an exercise facts stays empty. Then "figure": null is sent once, and nothing more
    // until the exercise changes.
    if (e.kind != Kind::None) facts = FactsOf(e, jouer.Solved());
    // Resending only on a change to the facts or the solved state keeps the replies small between
    // actions.
    if (facts != drawnFacts_ || jouer.Solved() != drawnSolved_) {
        drawnFacts_ = facts;
        drawnSolved_ = jouer.Solved();
        Key(out, "figure");
        facts ? FigureJson(out, *facts, jouer.Solved()) : void(out += "null");
    }
    // "Bravo !": what the figure now writes, said where the figure shows.
    if (jouer.Solved() && !solvedShown_) {
        // Angle marks are mentioned only for a Nature exercise. Any other kind gets the plain
        // sentence.
        const std::string marks = e.kind == Kind::Nature ? MarksText(FactsOf(e, true)) : std::string();
        Key(out, "found");
        Quote(out, marks.empty() ? Fill(speech::kFoundOnFigure, {{"angle", e.angleName3}, {"degres", e.degreeText3}})
                                 : Fill(speech::kFoundOnFigureWithMarks,
                                        {{"angle", e.angleName3}, {"degres", e.degreeText3}, {"codages", marks}}));
    }
    solvedShown_ = jouer.Solved();

    // The names of the sum rows' boxes, hats and click areas by their place
    // in the row as shown, and each substitution box's hat in its description.
    const bool twoTerms = jouer.state().reasoningMode == Reasoning::RightTriangle;
    Key(out, "names"), out += '[';
    for (const ShapeName& shape : TwoTermRowNames()) {
        if (out.back() != '[') out += ',';
        out += '[' + std::to_string(WebScreen::Index(shape.control)) + ',';
        Quote(out, twoTerms ? shape.name : LayoutOf(shape.control).accessibleName);
        out += ']';
    }
    const ControlTables& tables = jouer.tables();
    for (const HatArea& a : kHatAreas) {
        const tribulo::Control box = tables.EditSlot(TermSlot(kSubstitutionRow, a.term));
        const bool hat = screen_.IsShown(tables.Hat(kSubstitutionRow.hats[static_cast<std::size_t>(a.term)]));
        // Substitution boxes are sent as [index, null, description]: the name is null, and the
        // description starts with whether a hat currently shows above the box.
        out += ",[" + std::to_string(WebScreen::Index(box)) + ",null,";
        Quote(out, std::string(hat ? speech::kBoxHasHat : speech::kBoxHasNoHat) +
                       std::string(LayoutOf(box).accessibleDescription));
        out += ']';
    }
    out += ']';
    // The outcome's own spoken lines come after those the caller passed in.
    for (const std::string& s : outcome.speak) speak.push_back(s);
    Key(out, "speak"), Strings(out, speak);
    out += '}';
    return out;
}

}  // namespace tribulo
