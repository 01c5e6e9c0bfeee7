#pragma once
// FormBody: an application/x-www-form-urlencoded request body read into named fields.
#include <map>
#include <optional>
#include <string>

namespace Project::Service {

class FormBody {
 public:
  /// Decodes body; a field given twice or a broken percent escape makes the form invalid.
  static std::optional<FormBody> Parse(const std::string& body);
  /// The decoded value of field, or none when it is absent.
  std::optional<std::string> Field(const std::string& name) const;

 private:
  std::map<std::string, std::string> fields_;
};

}  // namespace Project::Service
