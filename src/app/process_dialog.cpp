#include "app/process_dialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "platform/core/resource_ids.h"
#include "platform/core/resource_source.h"

namespace kv {

namespace {

constexpr std::array<int32_t, CProcessDlg::kLineCount> kLineControls{IDC_PROCESS_LINE_0, IDC_PROCESS_LINE_1,
                                                                      IDC_PROCESS_LINE_2};
// How long a new dialog waits for the window system to show it.
constexpr qint64 kShowWaitMilliseconds = 1000;

}  // namespace

CProcessDlg::CProcessDlg(QWidget* parent) : TemplateDialog(IDD_PROCESS, parent) {
  // A caption without a system menu: nothing to close it with.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

bool CProcessDlg::Create() {
  if (!HasTemplate()) return false;
  OnInitDialog();
  show();
  WaitUntilShown();
  return true;
}

// Until the window system has shown the window, nothing painted into it
// reaches the screen, and the run keeps no event loop going to hear that
// it has. So its answer is awaited here, before the run starts, with no
// input of the user's taken meanwhile.
void CProcessDlg::WaitUntilShown() {
  QElapsedTimer waited;
  waited.start();
  const auto shown = [this] { return windowHandle() && windowHandle()->isExposed(); };
  while (!shown() && waited.elapsed() < kShowWaitMilliseconds) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!shown()) QThread::msleep(1);
  }
  if (shown()) repaint();
}

void CProcessDlg::OnInitDialog() {
  const QWidget* over = parentWidget();
  QRect area;
  if (over) {
    area = over->frameGeometry();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  if (area.isValid()) move(area.center() - rect().center());
}

void CProcessDlg::UpdateData(bool saveAndValidate) {
  for (size_t i = 0; i < kLineControls.size(); ++i) {
    if (saveAndValidate) {
      m_strLines[i] = GetItemText(kLineControls[i]);
    } else {
      SetItemText(kLineControls[i], m_strLines[i]);
    }
  }
}

void CProcessDlg::SetLine(int line, std::string_view text) {
  if (line < 0 || line >= kLineCount) return;
  UpdateData(true);
  m_strLines[static_cast<size_t>(line)] = std::string(text);
  UpdateData(false);
  if (isVisible()) repaint();
}

void CProcessDlg::SetLineId(int line, uint32_t stringId) { SetLine(line, LoadResourceString(stringId)); }

}  // namespace kv
