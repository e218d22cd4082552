#pragma once
// A JSON text written by hand: objects, arrays, numbers, booleans and
// strings, with the commas placed as values follow one another. Strings of
// the model are cp1252 and are written as UTF-8 with JSON escapes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvtools {

// `utf8` with '"', '\' and control characters escaped, in quotes.
std::string JsonQuoted(std::string_view utf8);

class JsonWriter {
 public:
  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  JsonWriter& Key(std::string_view key);
  // A text of the model (cp1252).
  JsonWriter& Text(std::string_view cp1252);
  JsonWriter& Number(int64_t value);
  JsonWriter& Bool(bool value);

  const std::string& str() const { return out_; }

 private:
  void BeforeValue();
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  std::string out_;
  std::vector<bool> hasMembers_;  // per open object or array
  bool afterKey_ = false;
};

}  // namespace kvtools
