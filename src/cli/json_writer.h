// A small writer of JSON text for the command-line tool's machine-readable output.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dorvane {

// Callers drive it as a stream of calls: Begin and End bracket containers, inside objects a Key is
// followed by one Value (or Field does both), and Text returns what has been written so far.
class TJsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray(const std::string& key = {});
  void EndArray();
  void Key(const std::string& key);
  void Value(std::int64_t value);
  void Value(bool value);
  void Value(const std::string& text);
  void Null();
  void Field(const std::string& key, std::int64_t value) { Key(key); Value(value); }
  void Field(const std::string& key, bool value) { Key(key); Value(value); }
  void Field(const std::string& key, const std::string& text) { Key(key); Value(text); }
  void Field(const std::string& key, const char* text) { Key(key); Value(std::string(text)); }
  // An empty optional writes null, e.g. Field("sample", std::nullopt) gives "sample": null.
  void Field(const std::string& key, std::optional<std::int64_t> value);
  const std::string& Text() const { return text_; }

 private:
  void Separate();
  std::string text_;
  std::vector<bool> first_;  // per open container: nothing written yet
  // Set by Key so that the following Separate skips the comma once.
  bool afterKey_ = false;
};

std::string JsonQuoted(const std::string& text);

}  // namespace dorvane
