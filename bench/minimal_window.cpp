// The reference of bench_startup: a minimal Qt widget window, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(320, 200);
    window.show();
    return app.exec();
}
