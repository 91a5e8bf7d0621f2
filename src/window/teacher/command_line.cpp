#include "window/teacher/command_line.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace tribulo {
namespace {

using Action = CommandLine::Action;

std::string S(const QString& text) { return text.toStdString(); }
// An argument's value as the bytes the program was given.
std::string V(const QString& value) { return ArgumentBytes(value); }

CommandLine Error(std::string line) {
    CommandLine c;
    c.action = Action::Error;
    c.text = std::move(line);
    c.status = 2;
    return c;
}

// What each option serves: the pupil's window, the teacher's, the sheet,
// the table of a class's bilans. An option given where it would do nothing
// is refused, never ignored.
enum Use : unsigned { kPupil = 1, kTeacher = 2, kSheet = 4, kBilans = 8, kAnyAction = kPupil | kTeacher | kSheet };

struct Rule {
    const QCommandLineOption& option;
    unsigned uses;
    // What the value may be, for options that take one.
    std::string_view teacher::CommandLineTexts::*accepts = nullptr;
};

QString Spelt(const QCommandLineOption& option) {
    QString longest;
    for (const QString& name : option.names()) {
        if (name.size() > longest.size()) longest = name;
    }
    return "--" + longest;
}

// Reads the arguments as the parser will, to find what it would take
// silently or name wrongly: an unknown option, a repeated one, a value after
// a flag, a missing value, a value that is an option, a stray argument. The
// first of them in the order given, as its error line.
std::optional<std::string> FirstFault(const QStringList& arguments, const std::vector<Rule>& rules,
                                      const teacher::CommandLineTexts& t) {
    std::vector<int> seen(rules.size(), 0);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--" || !argument.startsWith('-') || argument.size() == 1) {
            const QString stray = argument == "--" && i + 1 < arguments.size() ? arguments[i + 1] : argument;
            if (argument == "--" && i + 1 >= arguments.size()) return std::nullopt;
            return Fill(t.unexpectedArgument, {{"argument", Echo(V(stray))}});
        }
        const QString body = argument.mid(argument.startsWith("--") ? 2 : 1);
        const qsizetype equals = body.indexOf('=');
        const QString name = body.left(equals);
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const Rule& r) { return r.option.names().contains(name); });
        if (rule == rules.end()) {
            // As typed, dashes and all, without a value glued to it.
            const QString typed = equals >= 0 ? argument.left(argument.size() - body.size() + equals) : argument;
            return Fill(t.unknownOption, {{"option", Echo(V(typed))}});
        }
        const std::string option = S(Spelt(rule->option));
        if (++seen[static_cast<std::size_t>(rule - rules.begin())] > 1) {
            return Fill(t.repeatedOption, {{"option", option}});
        }
        if (!rule->accepts) {
            if (equals >= 0) return Fill(t.noValueExpected, {{"option", option}});
            continue;
        }
        if (equals >= 0) continue;  // glued: the value is whatever follows "=", even "-x"
        if (i + 1 >= arguments.size()) {
            return Fill(t.missingValue, {{"option", option}, {"accepts", t.*(rule->accepts)}});
        }
        const QString& value = arguments[++i];
        if (value.startsWith('-') && value.size() > 1) {
            return Fill(t.valueLooksLikeOption, {{"option", option}, {"value", Echo(V(value))}});
        }
    }
    return std::nullopt;
}

// Plain digits, no sign, no space, no leading zero: what a teacher types.
// Anchored at the very end: "$" would also match before a final newline.
std::optional<int> WholeNumber(const QString& text) {
    static const QRegularExpression digits(QRegularExpression::anchoredPattern("[1-9][0-9]{0,8}"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    return text.toInt();
}

// A decimal with a point or a comma, as French writes it.
std::optional<double> Decimal(QString text) {
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern("[1-9][0-9]{0,8}([.,][0-9]{1,9})?"));
    if (!decimal.match(text).hasMatch()) return std::nullopt;
    return text.replace(',', '.').toDouble();
}

}  // namespace

teacher::Language CommandLineLanguage() {
    return QLocale::system().language() == QLocale::English ? teacher::Language::English
                                                            : teacher::Language::French;
}

CommandLine ReadCommandLine(const QStringList& arguments, teacher::Language language,
                            std::uint64_t freshNumber) {
    const teacher::CommandLineTexts& t = teacher::CommandLineTextsIn(language);
    using T = teacher::CommandLineTexts;
    QCommandLineParser parser;
    // "-abc" is never three options: each option is spelt whole.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");
    const QCommandLineOption teacherWindow("enseignant");
    const QCommandLineOption types("types", {}, "LISTE");
    const QCommandLineOption series("serie", {}, "CODE");
    const QCommandLineOption zoom("zoom", {}, "F");
    const QCommandLineOption projection("projection");
    const QCommandLineOption sheet("fiche", {}, "FICHIER");
    const QCommandLineOption exercises("exercices", {}, "N");
    const QCommandLineOption copies("copies", {}, "M");
    const QCommandLineOption corrections("corrige", {}, "MOT");
    const QCommandLineOption title("titre", {}, "TEXTE");
    const QCommandLineOption measures("mesures", {}, "MOT");
    const QCommandLineOption bilans("bilans", {}, "FICHIER");
    const std::vector<Rule> rules = {
        {help, kAnyAction},
        {version, kAnyAction},
        {teacherWindow, kTeacher},
        {types, kAnyAction, &T::acceptsTypes},
        {series, kAnyAction, &T::acceptsSeries},
        {zoom, kPupil, &T::acceptsZoom},
        {projection, kPupil},
        {sheet, kSheet, &T::acceptsFile},
        {exercises, kSheet | kTeacher, &T::acceptsExercises},
        {copies, kSheet | kTeacher, &T::acceptsCopies},
        {corrections, kSheet | kTeacher, &T::acceptsCorrections},
        {title, kSheet | kTeacher, &T::acceptsTitle},
        {measures, kAnyAction, &T::acceptsMeasures},
        {bilans, kBilans, &T::acceptsBilans},
    };
    for (const Rule& r : rules) parser.addOption(r.option);

    if (const std::optional<std::string> fault = FirstFault(arguments, rules, t)) return Error(*fault);
    if (!parser.parse(arguments)) {
        // Every fault the parser knows is found above; this is a last guard.
        return Error(Fill(t.unknownOption, {{"option", Echo(S(parser.errorText()))}}));
    }

    CommandLine c;
    // What to do is chosen by --fiche or --enseignant; each other option
    // must serve it.
    const QCommandLineOption* chooser = nullptr;
    if (parser.isSet(sheet)) {
        c.action = Action::Sheet;
        chooser = &sheet;
    } else if (parser.isSet(teacherWindow)) {
        c.action = Action::TeacherWindow;
        chooser = &teacherWindow;
    } else if (parser.isSet(bilans)) {
        c.action = Action::Bilans;
        chooser = &bilans;
    }
    const unsigned use = c.action == Action::Sheet           ? kSheet
                         : c.action == Action::TeacherWindow ? kTeacher
                         : c.action == Action::Bilans        ? kBilans
                                                             : kPupil;
    for (const Rule& r : rules) {
        if (!parser.isSet(r.option) || (r.uses & use) || &r.option == chooser) continue;
        const std::string option = S(Spelt(r.option));
        if (chooser) return Error(Fill(t.notWith, {{"option", option}, {"other", S(Spelt(*chooser))}}));
        return Error(Fill((r.uses & kSheet) ? t.sheetOnly : t.teacherOnly, {{"option", option}}));
    }

    std::optional<KindSet> kinds;
    if (parser.isSet(types)) {
        // Spaces after the commas are a way of writing a list, not part of a word.
        const QString list = parser.value(types).replace(QRegularExpression(", +"), ",");
        std::string wrong;
        kinds = KindsOfList(V(list), &wrong);
        if (!kinds) return Error(Fill(t.badTypes, {{"value", Echo(wrong)}}));
        c.kindsGiven = true;
    }
    std::optional<Measures> easy;
    if (parser.isSet(measures)) {
        easy = MeasuresOfWord(V(parser.value(measures)));
        if (!easy) return Error(Fill(t.badMeasures, {{"value", Echo(V(parser.value(measures)))}}));
    }
    if (parser.isSet(series)) {
        const std::optional<Series> chosen = SeriesOfCode(V(parser.value(series)));
        if (!chosen) return Error(Fill(t.badSeries, {{"value", Echo(V(parser.value(series)))}}));
        // The code fixes the kinds: --types may only repeat them.
        if (kinds && *kinds != chosen->kinds) {
            return Error(Fill(t.typesAgainstSeries, {{"code", CodeOf(*chosen)}}));
        }
        // And its measures: --mesures may only repeat them.
        if (easy && *easy != chosen->measures) {
            return Error(Fill(t.measuresAgainstSeries, {{"code", CodeOf(*chosen)}}));
        }
        c.series = *chosen;
        c.seriesGiven = true;
    } else {
        c.series = FreshSeries(kinds.value_or(KindSet::All()), freshNumber);
        c.series.measures = easy.value_or(Measures::Any);
    }
    c.projection = parser.isSet(projection);
    c.zoomToFit = c.projection;
    if (parser.isSet(zoom)) {
        const QString text = parser.value(zoom);
        const std::optional<double> value = Decimal(text);
        if (text == "auto") {
            c.zoomToFit = true;
        } else if (!value || !(*value >= kMinZoom && *value <= kMaxZoom)) {
            return Error(Fill(t.badZoom, {{"value", Echo(V(text))}}));
        } else {
            c.zoom = *value;
            c.zoomToFit = false;
        }
    }
    // A whole number in its range, or the error line that names the option.
    auto number = [&](const QCommandLineOption& option, int min, int max, int& out) -> std::optional<std::string> {
        if (!parser.isSet(option)) return std::nullopt;
        const std::optional<int> value = WholeNumber(parser.value(option));
        if (!value || *value < min || *value > max) {
            return Fill(t.badNumber, {{"option", S(Spelt(option))},
                                      {"value", Echo(V(parser.value(option)))},
                                      {"min", std::to_string(min)},
                                      {"max", std::to_string(max)}});
        }
        out = *value;
        return std::nullopt;
    };
    if (auto e = number(exercises, kMinExercises, kMaxExercises, c.exercises)) return Error(*e);
    if (auto e = number(copies, kMinCopies, kMaxCopies, c.copies)) return Error(*e);

    if (parser.isSet(corrections)) {
        const std::optional<Corrections> where = CorrectionsOfWord(V(parser.value(corrections)));
        if (!where) return Error(Fill(t.badCorrections, {{"value", Echo(V(parser.value(corrections)))}}));
        c.sheetOptions.corrections = *where;
    }
    if (parser.isSet(title)) {
        c.sheetOptions.title = V(parser.value(title));
        switch (TitleFaultOf(c.sheetOptions.title)) {
            case TitleFault::None: break;
            case TitleFault::TooLong:
            case TitleFault::NotOneLine: return Error(std::string(t.badTitle));
            // What an error line would escape has no place on paper either.
            case TitleFault::NotPlainText:
                return Error(Fill(t.titleNotPlainText, {{"value", Echo(c.sheetOptions.title)}}));
        }
    }

    if (c.action == Action::Bilans) {
        c.bilansFile = parser.value(bilans);
        if (c.bilansFile.isEmpty()) {
            return Error(Fill(t.missingValue, {{"option", "--bilans"}, {"accepts", t.acceptsBilans}}));
        }
    }
    if (c.action == Action::Sheet) {
        if (parser.value(sheet).isEmpty()) {
            return Error(Fill(t.missingValue, {{"option", "--fiche"}, {"accepts", t.acceptsFile}}));
        }
        c.sheetFile = parser.value(sheet);
    }
    // The help and the version answer a command line that is right
    // otherwise: beside a wrong option, the fault is what to say.
    if (parser.isSet(help)) {
        CommandLine answer;
        answer.action = Action::Help;
        answer.text = std::string(t.help);
        return answer;
    }
    if (parser.isSet(version)) {
        CommandLine answer;
        answer.action = Action::Version;
        answer.text = Fill(t.version, {{"version", TRIBULO_VERSION}});
        return answer;
    }
    return c;
}

}  // namespace tribulo
