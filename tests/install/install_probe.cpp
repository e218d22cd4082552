// Preloaded into the installed program by the install test. Whenever an event
// loop of the program waits for input (the main loop after start-up, or a
// message box that nobody answers), it appends what the windows hold to the
// file that KV_INSTALL_REPORT names: the text of every open message box, the
// tabs of the tab bar and the rulers shown; then it ends the program.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTabBar>
#include <QThread>
#include <QWidget>

namespace {

constexpr char kReportVariable[] = "KV_INSTALL_REPORT";

void AppendReport() {
  QByteArray report;
  int tabs = -1;
  int rulers = 0;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
      report += "message: " + box->text().toUtf8() + "\n";
    }
    // The names that the tab-bar library gives its tab control and its rulers.
    if (auto* bar = qobject_cast<QTabBar*>(widget); bar && bar->objectName() == QLatin1String("Tab")) {
      tabs = bar->count();
    }
    if (widget->objectName() == QLatin1String("KVRuller") && widget->isVisible()) ++rulers;
  }
  report += "tabs: " + QByteArray::number(tabs) + "\nrulers: " + QByteArray::number(rulers) + "\n";
  QFile out(qEnvironmentVariable(kReportVariable));
  if (out.open(QIODevice::Append)) out.write(report);
}

void WatchTheEventLoops() {
  if (qEnvironmentVariableIsEmpty(kReportVariable)) return;
  // The event dispatcher is there once the first events are handled.
  QMetaObject::invokeMethod(
      qApp,
      [] {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher) return;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, qApp, [] {
          // Start-up handles events without waiting; a loop that waits runs inside exec.
          if (QThread::currentThread()->loopLevel() < 1) return;
          AppendReport();
          QCoreApplication::exit(0);
        });
      },
      Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchTheEventLoops)
