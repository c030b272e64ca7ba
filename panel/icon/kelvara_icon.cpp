// SPDX-License-Identifier: MIT
// Writes the icons: kelvara-icon DIR makes DIR/<n>x<n>/apps/kelvara.png for
// every size the hicolor theme gets; kelvara-icon SIZE FILE writes one PNG of
// that size, as the page's build does for its own icons.
#include "icon/app_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace {

bool Write(int size, const QString& file)
{
    if (QDir().mkpath(QFileInfo(file).path()) && DrawAppIcon(size).save(file, "PNG"))
        return true;
    std::fprintf(stderr, "kelvara-icon: cannot write %s\n", qPrintable(file));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[1]).toInt(&number);
        if (number && size > 0)
            return Write(size, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n       %s SIZE OUTPUT_FILE\n", argv[0], argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int size : kAppIconSizes) {
        if (!Write(size, QStringLiteral("%1/%2x%2/apps/kelvara.png").arg(root).arg(size)))
            return 1;
    }
    return 0;
}
