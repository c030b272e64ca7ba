// SPDX-License-Identifier: MIT
// The game's command line: help, version and refusals.
#include "kit/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QCommandLineParser>
#include <QHash>
#include <QStringList>

#include "kit/platform_names.h"
#include "run/quote.h"

namespace {

constexpr const char* ProgramName = "kelvara";

// The options the application object takes from the command line: those Qt's
// own --help-all lists, and the widget ones it leaves out. A name Qt does not
// know would start the game with it silently ignored.
QList<QCommandLineOption> QtOptions()
{
    const auto valued = [](const char* name, const char* description, const char* value) {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description),
                                  QString::fromLatin1(value));
    };
    const auto plain = [](const char* name, const char* description) {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description));
    };
    return {
        valued("platform", "The Qt platform plugin: xcb, wayland, offscreen ...", "platformName[:options]"),
        valued("platformpluginpath", "Where to look for platform plugins.", "path"),
        valued("platformtheme", "The platform theme.", "theme"),
        valued("plugin", "Another plugin to load; may be given more than once.", "plugin"),
        valued("qwindowgeometry", "The window's geometry, as X11 writes it: 100x100+50+50.", "geometry"),
        valued("geometry", "The same as --qwindowgeometry.", "geometry"),
        valued("qwindowicon", "The window's icon.", "icon"),
        valued("icon", "The same as --qwindowicon.", "icon"),
        valued("qwindowtitle", "The window's title.", "title"),
        valued("title", "The same as --qwindowtitle.", "title"),
        plain("reverse", "Lays the window out right to left."),
        valued("session", "Restores an earlier session.", "session"),
        valued("display", "The X display to use instead of $DISPLAY.", "display"),
        valued("name", "The X instance name (ICCCM 4.1.2.5).", "name"),
        plain("nograb", "Never grabs the mouse."),
        plain("dograb", "Grabs the mouse even in a debugger."),
        valued("visual", "The id of the X visual to use.", "id"),
        valued("qmljsdebugger", "Qt's QML debugger; the game has no QML.", "value"),
        valued("style", "The widget style: Fusion, Windows ...", "style"),
        valued("stylesheet", "A Qt style sheet to load.", "file"),
        plain("widgetcount", "Prints how many widgets were left at the end."),
    };
}

// The game's own options, with Qt's listed too when `qtShown`, else only
// accepted.
void AddOptions(QCommandLineParser& parser, bool qtShown)
{
    // Qt's options are single words after one dash, as in -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromLatin1("Run a small power station without overheating it."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (QCommandLineOption option : QtOptions()) {
        if (!qtShown)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// With no application object Qt does not know the program's name.
QString HelpText(bool qtShown)
{
    QCommandLineParser parser;
    AddOptions(parser, qtShown);
    return parser.helpText().replace(QString::fromLatin1("<executable_name>"), QString::fromLatin1(ProgramName));
}

// A reply that cannot be written, to a full disk or a closed output, ends
// with status 1 and the reason, as plant-trace's does.
int Answer(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
            static_cast<std::size_t>(bytes.size()) &&
        std::fflush(stdout) == 0)
        return 0;
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", ProgramName, std::strerror(errno));
    return 1;
}

// The arguments are read one byte a character (Latin-1), so that each word
// goes back to its own bytes, however they are encoded: a refusal quotes
// what the user typed and Qt is given it unchanged.
QString Word(const char* bytes) { return QString::fromLatin1(bytes); }
std::string Bytes(const QString& word) { return word.toLatin1().toStdString(); }

// The user's word, cut short and with no byte a terminal would act on.
QString Quoted(const QString& word) { return QString::fromStdString(run::Quote(Bytes(word))); }

int Refuse(const QString& what)
{
    std::fputs(QString::fromLatin1("%1: %2 Try '%1 --help'.\n")
                   .arg(QString::fromLatin1(ProgramName), what)
                   .toLocal8Bit()
                   .constData(),
               stderr);
    return 2;
}

// The platform asked for, on the command line or else in QT_QPA_PLATFORM, as
// Qt reads it: names to try in turn, split by ';', each with its options
// after a ':'. With none of them here Qt would fail as it does when there
// is no display, so the name is refused first, with the names there are,
// and the same status 1.
std::optional<int> RefuseUnknownPlatform(const QCommandLineParser& parser)
{
    const QString platform = QString::fromLatin1("platform");
    const QString asked = parser.isSet(platform) ? parser.value(platform) : Word(qgetenv("QT_QPA_PLATFORM"));
    if (asked.isEmpty())
        return std::nullopt;
    const QString folderOption = QString::fromLatin1("platformpluginpath");
    const QStringList names =
        PlatformNames(parser.isSet(folderOption) ? QString::fromLocal8Bit(Bytes(parser.value(folderOption)))
                                                 : qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    QStringList tried;
    for (const QString& choice : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = choice.section(QLatin1Char(':'), 0, 0);
        if (names.contains(name.toLower()))
            return std::nullopt;
        tried.append(name);
    }
    const QString line = QString::fromLatin1("%1: there is no platform %2; the platforms here are %3.\n")
                             .arg(QString::fromLatin1(ProgramName), Quoted(tried.join(QLatin1Char(';'))),
                                  names.isEmpty() ? QString::fromLatin1("none") : names.join(QLatin1String(", ")));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    return 1;
}

// Qt takes a value as the next argument, but its debugger's only after "=".
std::vector<std::string> QtArguments(const QCommandLineParser& parser, const QString& program)
{
    std::vector<std::string> words{Bytes(program)};
    const QList<QCommandLineOption> options = QtOptions();
    QHash<QString, qsizetype> seen;
    for (const QString& name : parser.optionNames()) {
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const QCommandLineOption& o) { return o.names().first() == name; });
        const std::string flag = "-" + Bytes(name);
        if (option->valueName().isEmpty()) {
            words.push_back(flag);
            continue;
        }
        const std::string value = Bytes(parser.values(name).at(seen[name]++));
        if (name == QLatin1String("qmljsdebugger")) {
            words.push_back(flag + "=" + value);
        } else {
            words.push_back(flag);
            words.push_back(value);
        }
    }
    return words;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv, const char* version)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(Word(argv[i]));
    // A program may be started without even its own name.
    if (arguments.isEmpty())
        arguments.append(QString::fromLatin1(ProgramName));
    QCommandLineParser parser;
    AddOptions(parser, false);
    if (!parser.parse(arguments)) {
        if (parser.unknownOptionNames().isEmpty())
            return {Refuse(parser.errorText()), {}};
        return {Refuse(QString::fromLatin1("Unknown option %1.").arg(Quoted(parser.unknownOptionNames().first()))), {}};
    }
    if (!parser.positionalArguments().isEmpty())
        return {
            Refuse(QString::fromLatin1("Unexpected argument %1.").arg(Quoted(parser.positionalArguments().first()))),
            {}};
    if (parser.isSet(QString::fromLatin1("help")))
        return {Answer(HelpText(false)), {}};
    if (parser.isSet(QString::fromLatin1("help-all")))
        return {Answer(HelpText(true)), {}};
    if (parser.isSet(QString::fromLatin1("version")))
        return {
            Answer(QString::fromLatin1("%1 %2\n").arg(QString::fromLatin1(ProgramName), QString::fromLatin1(version))),
            {}};
    if (const std::optional<int> refused = RefuseUnknownPlatform(parser))
        return {refused, {}};
    return {std::nullopt, QtArguments(parser, arguments.first())};
}
