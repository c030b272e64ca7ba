// The program entry: one window, run until it closes.
#include "KRN05u1.h"
#include "app_icon.h"
#include "application.h"

int main(int argc, char** argv)
{
    Application application(argc, argv);
    Application::setWindowIcon(AppIcon());
    TKRN05f1 form;
    form.show();
    return Application::exec();
}
