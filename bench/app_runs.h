#pragma once
// What the benchmarks that run the application share: the end of one run
// of the application object (its main window, its instance and the state
// it left in the program's tables), so that the next run starts as the
// first did.

#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "app/language_resources.h"
#include "app/sch_app.h"
#include "data/config/config_block.h"
#include "data/library/library_store.h"
#include "data/project/project.h"
#include "platform/qt/main_frame_window.h"

namespace kvbench {

// The run's exit status.
inline int EndApplication(std::unique_ptr<kv::CSchApp>& app) {
  delete kv::MainFrameWindow::Instance();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const int status = app->ExitInstance();
  app.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  kv::ResetLanguageResourcesForTesting();
  kv::ResetLibrariesForTesting();
  kv::ClearProjectForTesting();
  kv::g_config.Clear();
  return status;
}

}  // namespace kvbench
