// SPDX-License-Identifier: MIT
// The program entry: one window, run until it closes.
#include "KRN05u1.h"
#include "panel/qt/app_icon.h"
#include "panel/qt/application.h"
#include "panel/qt/command_line.h"
#include "run/standard_descriptors.h"

int main(int argc, char** argv)
{
    run::TakeClosedStandardDescriptors();
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv, KELVARA_VERSION))
        return *answered;
    // Qt takes the options it knows out of the argument list.
    Application application(argc, argv, Application::Screen::Needed);
    if (const std::optional<int> refused = RefuseLeftOver(argc, argv))
        return *refused;
    Application::setWindowIcon(AppIcon());
    TKRN05f1 form;
    application.EndWhenDestroyed(form);
    form.show();
    return Application::exec();
}
