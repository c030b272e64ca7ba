// SPDX-License-Identifier: MIT
// The game's command line: help, version and refusals.
#include "kit/command_line.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include "kit/platform_names.h"
#include "run/quote.h"

namespace {

constexpr const char* ProgramName = "kelvara";

void AddOptions(QCommandLineParser& parser)
{
    // Qt's options are single words after one dash, as in -platform, and
    // an unknown one is named so.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromLatin1("Run a small power station without overheating it."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// The arguments are read one byte a character (Latin-1), so that each word
// goes back to its own bytes, however they are encoded: a refusal quotes
// what the user typed.
QStringList Words(int argc, char** argv)
{
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words.append(QString::fromLatin1(argv[i]));
    // A program may be started without even its own name.
    if (words.isEmpty())
        words.append(QString::fromLatin1(ProgramName));
    return words;
}

std::string Bytes(const QString& word) { return word.toLatin1().toStdString(); }

// The user's word, cut short and with no byte a terminal would act on.
QString Quoted(const QString& word) { return QString::fromStdString(run::Quote(Bytes(word))); }

// A reply that cannot be written, to a full disk or a closed output, ends
// with status 1 and the reason, as plant-trace's does.
int Answer(const QByteArray& bytes)
{
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
            static_cast<std::size_t>(bytes.size()) &&
        std::fflush(stdout) == 0)
        return 0;
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", ProgramName, std::strerror(errno));
    return 1;
}

int Refuse(const QString& what)
{
    std::fputs(QString::fromLatin1("%1: %2 Try '%1 --help'.\n")
                   .arg(QString::fromLatin1(ProgramName), what)
                   .toLocal8Bit()
                   .constData(),
               stderr);
    return 2;
}

// With no application object Qt does not know the program's name.
QByteArray HelpText()
{
    QCommandLineParser parser;
    AddOptions(parser);
    return parser.helpText()
        .replace(QString::fromLatin1("<executable_name>"), QString::fromLatin1(ProgramName))
        .toLocal8Bit();
}

// Qt lists its own options only to a parser that ends the program once it
// has written them, and only with an application object, which needs a
// platform. So a child process builds one on the offscreen platform, which
// needs no display, and has Qt write the list into a pipe; the game then
// answers with it as with any other help. Qt's messages in the child are
// not the user's business, but one it ends on is a line and status 1. The
// desktop's platform theme lists no option, and GTK's would end the child
// where there is no display.
[[noreturn]] void ListQtOptions(int output)
{
    dup2(output, STDOUT_FILENO);
    close(output);
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtFatalMsg)
            return;
        std::fprintf(stderr, "%s: %s\n", ProgramName, text.section(QLatin1Char('\n'), 0, 0).toLocal8Bit().constData());
        std::_Exit(1);
    });
    char program[] = "kelvara";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* arguments[] = {program, platformOption, platform, nullptr};
    int count = 3;
    QApplication application(count, arguments);
    QCommandLineParser parser;
    AddOptions(parser);
    parser.process(QStringList{QString::fromLatin1(ProgramName), QString::fromLatin1("--help-all")});
    // process() has ended the program once it wrote the list.
    std::_Exit(1);
}

int AnswerWithQtOptions()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) == -1) {
        std::fprintf(stderr, "%s: cannot list Qt's options: %s\n", ProgramName, std::strerror(errno));
        return 1;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == -1) {
        std::fprintf(stderr, "%s: cannot list Qt's options: %s\n", ProgramName, std::strerror(errno));
        return 1;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        ListQtOptions(pipeEnds[1]);
    }
    close(pipeEnds[1]);
    QByteArray text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0 || (n == -1 && errno == EINTR))
        if (n > 0)
            text.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
    // The child has said why it failed, unless it was killed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (!WIFEXITED(status))
            std::fprintf(stderr, "%s: cannot list Qt's options: the child listing them was killed\n", ProgramName);
        return 1;
    }
    return Answer(text);
}

// The platform Qt will start, as it reads it: the last -platform (with one
// dash or two) takes the next word, else QT_QPA_PLATFORM; names to try in
// turn, split by ';', each with its options after a ':'. With none of them
// here Qt would fail as it does when there is no display, so the name is
// refused first, with the names there are, and the same status 1.
std::optional<int> RefuseUnknownPlatform(const QStringList& words)
{
    QString asked = QString::fromLatin1(qgetenv("QT_QPA_PLATFORM"));
    QString folder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString option = words[i].startsWith(QLatin1String("--")) ? words[i].mid(1) : words[i];
        if (option != QLatin1String("-platform") && option != QLatin1String("-platformpluginpath"))
            continue;
        if (i + 1 == words.size())
            return Refuse(QString::fromLatin1("Missing value after %1.").arg(Quoted(words[i])));
        if (option == QLatin1String("-platform"))
            asked = words[++i];
        else
            folder = QString::fromLocal8Bit(Bytes(words[++i]));
    }
    if (asked.isEmpty())
        return std::nullopt;
    const QStringList names = PlatformNames(folder);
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

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, const char* version)
{
    const QStringList words = Words(argc, argv);
    // The words Qt takes are unknown to this parser, so it fails on them;
    // the game's own options are still found wherever they stand.
    QCommandLineParser parser;
    AddOptions(parser);
    parser.parse(words);
    if (parser.isSet(QString::fromLatin1("help")))
        return Answer(HelpText());
    if (parser.isSet(QString::fromLatin1("help-all")))
        return AnswerWithQtOptions();
    if (parser.isSet(QString::fromLatin1("version")))
        return Answer(QString::fromLatin1("%1 %2\n")
                          .arg(QString::fromLatin1(ProgramName), QString::fromLatin1(version))
                          .toLocal8Bit());
    return RefuseUnknownPlatform(words);
}

std::optional<int> RefuseLeftOver(int argc, char** argv)
{
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(Words(argc, argv))) {
        if (parser.unknownOptionNames().isEmpty())
            return Refuse(parser.errorText());
        return Refuse(QString::fromLatin1("Unknown option %1.").arg(Quoted(parser.unknownOptionNames().first())));
    }
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QString::fromLatin1("Unexpected argument %1.").arg(Quoted(parser.positionalArguments().first())));
    return std::nullopt;
}
