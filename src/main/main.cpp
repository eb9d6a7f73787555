#include "log/log.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    spdlog_init();
    QMainWindow window;
    window.resize(1024, 600);
    window.show();
    const int rc = app.exec();
    spdlog_deinit();
    return rc;
}
