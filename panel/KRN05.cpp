// The program entry: one window, run until it closes.
#include "KRN05u1.h"
#include "app_icon.h"
#include "application.h"
#include "command_line.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status = AnswerCommandLine(argc, argv, KELVARA_VERSION))
        return *status;
    Application application(argc, argv);
    Application::setWindowIcon(AppIcon());
    TKRN05f1 form;
    form.show();
    return Application::exec();
}
