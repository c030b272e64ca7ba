// SPDX-License-Identifier: MIT
// Prints the help Qt gives with its own options, as --help-all shows it to a
// program whose application object is built: the list the game must accept
// before it has one.
#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.process(QStringList{QStringLiteral("qt-options"), QStringLiteral("--help-all")});
}
