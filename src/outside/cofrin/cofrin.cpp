// Stand-in for the start-up library: the start-up logo and the about box.
// The export names begin with an underscore and a capital, which C++ keeps
// for itself, so they are given as assembler labels.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QSplashScreen>
#include <QVBoxLayout>

#define KV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr char kProductName[] = "Kavo Plus for Windows - Viewer";

QPixmap LogoPicture() {
  QPixmap picture(420, 160);
  picture.fill(QColor(0, 64, 128));
  return picture;
}

QPointer<QSplashScreen>& Logo() {
  static QPointer<QSplashScreen> logo;
  return logo;
}

}  // namespace

KV_EXPORT void DisplayLogo(int) __asm__("_DisplayLogo");
KV_EXPORT void DeleteLogo() __asm__("_DeleteLogo");
KV_EXPORT void AboutBox(void* parent, int, int, int* first, int* second, const char* version) __asm__("_KVAb");

void DisplayLogo(int) {
  if (!qApp || Logo()) return;
  auto* logo = new QSplashScreen(LogoPicture());
  logo->showMessage(QString::fromLatin1(kProductName) + QStringLiteral("\nStarting..."),
                    Qt::AlignCenter, Qt::white);
  logo->show();
  Logo() = logo;
}

void DeleteLogo() {
  if (!Logo()) return;
  Logo()->close();
  delete Logo().data();
}

void AboutBox(void* parent, int, int, int* first, int* second, const char* version) {
  if (!qApp) return;
  QDialog box(static_cast<QWidget*>(parent));
  box.setWindowTitle(QStringLiteral("About"));
  auto* layout = new QVBoxLayout(&box);
  layout->addWidget(new QLabel(QString::fromLatin1(kProductName)));
  layout->addWidget(new QLabel(QStringLiteral("Version %1").arg(QString::fromLatin1(version ? version : ""))));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  layout->addWidget(buttons);
  box.exec();
  if (first) *first = 0;
  if (second) *second = 0;
}
