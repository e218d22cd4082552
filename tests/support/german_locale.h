#pragma once
// Puts the process under a German locale (decimal comma) while alive, so that
// tests can show that numbers are formatted and parsed in the C locale. When
// the system has no German locale, one is built once per process with
// localedef into a temporary folder.

#include <string>

namespace kvtest {

class GermanLocale {
 public:
  GermanLocale();
  ~GermanLocale();
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;

  // False when no German locale could be set (the test should skip).
  bool active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

}  // namespace kvtest
