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
