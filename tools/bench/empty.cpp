// The toolkit's own floor: an empty Qt Quick window, linked against Qt Quick alone, on the software renderer at
// 540 x 960, and the same window with the modules that the menu imports. Prints the resident memory once the first
// frame is drawn and again 3 s later, then the share of each mapping.
//
//   solvira-bench-empty [bare|imports]

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "Memory.h"

namespace {

constexpr QSize kWindowSize(540, 960);
constexpr int kLaterMs = 3000;

double residentMiB() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// A column of the kinds of items the menu shows: a laid-out row of buttons, text and a vector picture.
QByteArray withImports(const QString& picture) {
    return QString(R"(
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls.Basic as Basic

Item {
    anchors.fill: parent
    ColumnLayout {
        anchors.fill: parent
        Image { source: "%1"; sourceSize: Qt.size(200, 200); Layout.alignment: Qt.AlignHCenter }
        Text { text: "Solvira"; font.pixelSize: 40; Layout.alignment: Qt.AlignHCenter }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            T.AbstractButton { implicitWidth: 120; implicitHeight: 60 }
            Basic.Button { text: "Play" }
        }
    }
}
)")
        .arg(picture)
        .toUtf8();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    const QString kind = QCoreApplication::arguments().value(1, "bare");
    if (kind != "bare" && kind != "imports") {
        std::fprintf(stderr, "usage: solvira-bench-empty [bare|imports]\n");
        return 2;
    }

    QQuickWindow window;
    window.resize(kWindowSize);
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> content;
    const QTemporaryDir folder;
    if (kind == "imports") {
        const QString picture = folder.filePath("circle.svg");
        std::ofstream(picture.toStdString()) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                                             << R"(<circle cx="5" cy="5" r="4" fill="#3a7"/></svg>)";
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get());
        component.setData(withImports(QUrl::fromLocalFile(picture).toString()),
                          QUrl::fromLocalFile(folder.filePath("Window.qml")));
        if (component.isReady()) content.reset(component.create());
        auto* item = qobject_cast<QQuickItem*>(content.get());
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        item->setParentItem(window.contentItem());
    }

    const QString title = kind == "bare" ? "Empty Qt Quick window" : "Qt Quick window with the menu's imports";
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            std::printf("%s, first frame drawn: %.1f MiB resident\n", qPrintable(title), residentMiB());
            std::fflush(stdout);
            QTimer::singleShot(kLaterMs, &window, [&] {
                std::printf("%s, 3 s later: %.1f MiB resident\n", qPrintable(title), residentMiB());
                solvira::printResidentByMapping(title + ", by mapping");
                QCoreApplication::quit();
            });
        },
        Qt::SingleShotConnection);
    window.show();
    return QCoreApplication::exec();
}
