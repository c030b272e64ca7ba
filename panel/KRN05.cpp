// SPDX-License-Identifier: MIT
// The program entry: one window, run until it closes.
#include "icon/app_icon.h"
#include "kit/application.h"
#include "kit/command_line.h"
#include "panel/KRN05u1.h"
#include "run/standard_descriptors.h"

int main(int argc, char** argv)
{
    run::TakeClosedStandardDescriptors();
    CommandLine line = ReadCommandLine(argc, argv, KELVARA_VERSION);
    if (line.exitStatus)
        return *line.exitStatus;
    // Qt keeps the argument list for the application's whole life.
    std::vector<char*> qtArgv;
    for (std::string& word : line.qtArguments)
        qtArgv.push_back(word.data());
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);
    Application application(qtArgc, qtArgv.data(), Application::Screen::Needed);
    Application::setWindowIcon(AppIcon());
    TKRN05f1 form;
    application.EndWhenDestroyed(form);
    form.show();
    return Application::exec();
}
