#include "platform/qt/profile.h"

#include <charconv>
#include <cstdint>

#include "platform/qt/cp1252_text.h"

namespace kv {

namespace {

QString KeyOf(std::string_view section, std::string_view key) {
  return Cp1252ToQString(section) + u'/' + Cp1252ToQString(key);
}

int32_t ParseLeadingInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && text[i] == '+') ++i;
  int64_t value = 0;
  const char* begin = text.data() + i;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return begin[0] == '-' ? INT32_MIN : INT32_MAX;
  if (error != std::errc() || end == begin) return 0;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

}  // namespace

Profile::Profile(const QString& organization, const QString& application)
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organization, application)) {}

Profile::Profile(const QString& iniFile) : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

int32_t Profile::GetInt(std::string_view section, std::string_view key, int32_t fallback) const {
  const QVariant value = settings_->value(KeyOf(section, key));
  if (!value.isValid()) return fallback;
  return ParseLeadingInt(QStringToCp1252(value.toString()));
}

std::string Profile::GetString(std::string_view section, std::string_view key, std::string_view fallback) const {
  const QVariant value = settings_->value(KeyOf(section, key));
  if (!value.isValid()) return std::string(fallback);
  return QStringToCp1252(value.toString());
}

void Profile::WriteInt(std::string_view section, std::string_view key, int32_t value) {
  settings_->setValue(KeyOf(section, key), QString::number(value));
}

void Profile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  settings_->setValue(KeyOf(section, key), Cp1252ToQString(value));
}


void Profile::Sync() { settings_->sync(); }

}  // namespace kv
