#include "window/teacher/command_line.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>
#include <cstring>

namespace tribulo {
namespace {

using Action = CommandLine::Action;

std::string S(const QString& text) { return text.toStdString(); }

CommandLine Error(std::string line) {
    CommandLine c;
    c.action = Action::Error;
    c.text = std::move(line);
    c.status = 2;
    return c;
}

}  // namespace

teacher::Language CommandLineLanguage() {
    return QLocale::system().language() == QLocale::English ? teacher::Language::English
                                                            : teacher::Language::French;
}

CommandLine ReadCommandLine(const QStringList& arguments, teacher::Language language,
                            std::uint64_t freshNumber) {
    const teacher::CommandLineTexts& t = teacher::CommandLineTextsIn(language);
    QCommandLineParser parser;
    // "-abc" is never three options: each option is spelt whole.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");
    const QCommandLineOption teacherWindow("enseignant");
    const QCommandLineOption types("types", {}, "LISTE");
    const QCommandLineOption series("serie", {}, "CODE");
    const QCommandLineOption zoom("zoom", {}, "F");
    const QCommandLineOption sheet("fiche", {}, "FICHIER");
    const QCommandLineOption exercises("exercices", {}, "N");
    const QCommandLineOption copies("copies", {}, "M");
    const QCommandLineOption corrections("corrige", {}, "MOT");
    const QCommandLineOption title("titre", {}, "TEXTE");
    const QCommandLineOption measures("mesures", {}, "MOT");
    parser.addOptions({help, version, teacherWindow, types, series, zoom, sheet, exercises, copies});
    parser.addOptions({corrections, title, measures});

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString& name = unknown.first();
            const QString spelt = (name.size() == 1 ? "-" : "--") + name;
            return Error(Fill(t.unknownOption, {{"option", S(spelt)}}));
        }
        // The only other fault: an option given without its value. Qt's
        // text names it between quotes.
        const QString error = parser.errorText();
        const qsizetype open = error.indexOf('\''), close = error.lastIndexOf('\'');
        const QString option = open >= 0 && close > open ? error.mid(open + 1, close - open - 1) : error;
        const QString bare = QString(option).remove(QRegularExpression("^-+"));
        std::string_view accepts = t.acceptsFile;
        if (bare == "types") accepts = t.acceptsTypes;
        else if (bare == "serie") accepts = t.acceptsSeries;
        else if (bare == "zoom") accepts = t.acceptsZoom;
        else if (bare == "exercices") accepts = t.acceptsExercises;
        else if (bare == "copies") accepts = t.acceptsCopies;
        else if (bare == "corrige") accepts = t.acceptsCorrections;
        else if (bare == "titre") accepts = t.acceptsTitle;
        else if (bare == "mesures") accepts = t.acceptsMeasures;
        return Error(Fill(t.missingValue, {{"option", S("--" + bare)}, {"accepts", accepts}}));
    }
    if (parser.isSet(help)) {
        CommandLine c;
        c.action = Action::Help;
        c.text = std::string(t.help);
        return c;
    }
    if (parser.isSet(version)) {
        CommandLine c;
        c.action = Action::Version;
        c.text = Fill(t.version, {{"version", TRIBULO_VERSION}});
        return c;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Error(Fill(t.unexpectedArgument, {{"argument", S(parser.positionalArguments().first())}}));
    }

    CommandLine c;
    std::optional<KindSet> kinds;
    if (parser.isSet(types)) {
        std::string wrong;
        kinds = KindsOfList(S(parser.value(types)), &wrong);
        if (!kinds) return Error(Fill(t.badTypes, {{"value", S(parser.value(types))}}));
        c.kindsGiven = true;
    }
    std::optional<Measures> easy;
    if (parser.isSet(measures)) {
        easy = MeasuresOfWord(S(parser.value(measures)));
        if (!easy) return Error(Fill(t.badMeasures, {{"value", S(parser.value(measures))}}));
    }
    if (parser.isSet(series)) {
        const std::optional<Series> chosen = SeriesOfCode(S(parser.value(series)));
        if (!chosen) return Error(Fill(t.badSeries, {{"value", S(parser.value(series))}}));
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
    if (parser.isSet(zoom)) {
        QString text = parser.value(zoom);
        bool ok = false;
        const double value = text.replace(',', '.').toDouble(&ok);
        if (!ok || !(value >= kMinZoom && value <= kMaxZoom)) {
            return Error(Fill(t.badZoom, {{"value", S(parser.value(zoom))}}));
        }
        c.zoom = value;
    }
    // A whole number in its range, or the error line that names the option.
    auto number = [&](const QCommandLineOption& option, int min, int max, int& out) -> std::optional<std::string> {
        if (!parser.isSet(option)) return std::nullopt;
        bool ok = false;
        const int value = parser.value(option).toInt(&ok);
        if (!ok || value < min || value > max) {
            return Fill(t.badNumber, {{"option", S("--" + option.names().first())},
                                      {"value", S(parser.value(option))},
                                      {"min", std::to_string(min)},
                                      {"max", std::to_string(max)}});
        }
        out = value;
        return std::nullopt;
    };
    if (auto e = number(exercises, kMinExercises, kMaxExercises, c.exercises)) return Error(*e);
    if (auto e = number(copies, kMinCopies, kMaxCopies, c.copies)) return Error(*e);

    if (parser.isSet(corrections)) {
        const std::optional<Corrections> where = CorrectionsOfWord(S(parser.value(corrections)));
        if (!where) return Error(Fill(t.badCorrections, {{"value", S(parser.value(corrections))}}));
        c.sheetOptions.corrections = *where;
    }
    if (parser.isSet(title)) {
        c.sheetOptions.title = S(parser.value(title));
        if (!IsSheetTitle(c.sheetOptions.title)) return Error(std::string(t.badTitle));
    }

    if (parser.isSet(sheet)) {
        if (parser.value(sheet).isEmpty()) {
            return Error(Fill(t.missingValue, {{"option", "--fiche"}, {"accepts", t.acceptsFile}}));
        }
        c.action = Action::Sheet;
        c.sheetFile = parser.value(sheet);
    } else if (parser.isSet(teacherWindow)) {
        c.action = Action::TeacherWindow;
    } else {
        for (const QCommandLineOption* o : {&exercises, &copies, &corrections, &title}) {
            if (parser.isSet(*o)) return Error(Fill(t.sheetOnly, {{"option", S("--" + o->names().first())}}));
        }
    }
    return c;
}

}  // namespace tribulo

namespace tribulo {
namespace {

// The length of the valid UTF-8 sequence at `s` (at most `n` bytes), or 0:
// no overlong form, no surrogate, nothing past U+10FFFF.
std::size_t ValidSequence(const unsigned char* s, std::size_t n) {
    const unsigned char c = s[0];
    std::size_t length = 0;
    char32_t min = 0, point = 0;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) length = 2, min = 0x80, point = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, min = 0x800, point = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, min = 0x10000, point = c & 0x07;
    else return 0;
    if (length > n) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        point = (point << 6) | (s[i] & 0x3F);
    }
    if (point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

QString ArgumentText(const char* bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    const std::size_t n = std::strlen(bytes);
    QString text;
    for (std::size_t i = 0; i < n;) {
        if (const std::size_t length = ValidSequence(s + i, n - i)) {
            text += QString::fromUtf8(bytes + i, static_cast<qsizetype>(length));
            i += length;
        } else {
            text += QChar(static_cast<char16_t>(0xDC00 + s[i]));
            ++i;
        }
    }
    return text;
}

std::string ArgumentBytes(const QString& text) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (u >= 0xDC80 && u <= 0xDCFF) {
            bytes += static_cast<char>(u - 0xDC00);
        } else {
            bytes += QStringView(text).mid(i, pair ? 2 : 1).toUtf8().toStdString();
            if (pair) ++i;
        }
    }
    return bytes;
}

}  // namespace tribulo
