#pragma once
// The program's profile: integers and texts by section and key, kept by
// QSettings. Texts are cp1252, stored as the characters they stand for.

#include <QSettings>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kv {

class Profile {
 public:
  // The user's profile of the program.
  Profile(const QString& organization, const QString& application);
  // A profile in an ini file of its own (tests).
  explicit Profile(const QString& iniFile);

  // The stored text read as a decimal integer (leading blanks and a sign
  // allowed, the digits up to the first other character; 0 when there are
  // none); `fallback` when the key is missing.
  int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const;
  std::string GetString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
  void WriteInt(std::string_view section, std::string_view key, int32_t value);
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Writes pending changes to the store.
  void Sync();

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace kv
